#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/button.h"
#include "ui_common/header/header_common.h"

namespace TAVRO::Adv {
class MenuManager;
}

namespace TAVRO::Phone {

/// The phone's header: on the top screen it leads back to the previous app; on a character's
/// calls it names the character, counts the calls the player has and leads back to the top.
class HeaderViewController : public UIBase {
 public:
  void SetTop();
  void SetCallList(std::string charaName, int unlockNum, int numMax, Action<> onBack);
  /// A fresh scenario menu for one call, hidden; none without the template.
  Ref<Adv::MenuManager> MakeAdvMenu();
  /// The friend counter: friends against the most one may have.
  void SetFriendList(int friendNum, int numMax);
  /// The counter shows beside the friends only.
  void ShowFriendNum(bool shown) { goFriend->SetActive(shown); }

  Action<> OnHome;
  Action<> OnPrevApp;
  /// Opens and closes the list of every character's bond; offered on the top.
  void SetOnBondsList(Action<> action) { bondsListButton->OnBondsList = std::move(action); }
  const Ref<Common::Header::BondsListButton>& BondsListButton() const { return bondsListButton; }
  /// What a character's calls add to the bar, which slides in and out with the call list.
  const OptionalRef<OrbisUtil::Animation::AnimationInOut>& AnmInOutUpperTab() const {
    return anmInOutUpperTab;
  }

 protected:
  void Awake() override;

 private:
  void OnBackPressed();
  void ArmBackButton();

  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutUpperTab;
  Ref<Text> title;
  Ref<Text> textBack;
  Ref<Button> buttonBack;
  Ref<Button> buttonHome;
  Ref<GameObject> goUnlock;
  Ref<Text> textUnlockNum;
  Ref<GameObject> goFriend;
  Ref<Text> textFriendNum;
  Ref<GameObject> advMenuPrefab;
  Ref<Transform> transAdvMenuRoot;
  Ref<Common::Header::BondsListButton> bondsListButton;
  /// The paid currency, which the calls' how-to-get leads to; shown on a call list.
  OptionalRef<GameObject> goBilling;
  Action<> onBackToTop;
  FIELDS(HeaderViewController, anmInOutUpperTab, title, textBack, buttonBack, buttonHome, goUnlock,
         textUnlockNum, goFriend, textFriendNum, advMenuPrefab, transAdvMenuRoot, bondsListButton,
         goBilling)
};

}  // namespace TAVRO::Phone
