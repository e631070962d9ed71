#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::Adv {
class MenuManager;
}

namespace TAVRO::Phone {

/// The phone's header: the common header with its home button and currencies, and the title bar.
/// On the top screen the bar leads back to the previous app; on a character's calls it names the
/// character, counts the calls the player has and leads back to the top.
class HeaderViewController : public UIBase {
 public:
  void SetTop();
  void SetCallList(std::string charaName, int unlockNum, int numMax, Action<> onBack);
  /// A fresh scenario menu for one call, hidden; none without the template.
  Ref<Adv::MenuManager> MakeAdvMenu();
  /// The friend counter's text: friends against the most one may have.
  void SetFriendList(int friendNum, int numMax);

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
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutUpperTab;
  Ref<Common::Header::HeaderCommon> headerCommon;
  Ref<Common::Header::TitleBase> title;
  Ref<Common::Header::BondsListButton> bondsListButton;
  Ref<GameObject> goUnlock;
  Ref<Text> textUnlockNum;
  Ref<GameObject> goFriend;
  Ref<Text> textFriendNum;
  Ref<GameObject> advMenuPrefab;
  Ref<Transform> transAdvMenuRoot;
  /// The call list's way back last pushed on the back key.
  Action<> onBackToTop;
  FIELDS(HeaderViewController, anmInOutUpperTab, headerCommon, title, bondsListButton, goUnlock,
         textUnlockNum, goFriend, textFriendNum, advMenuPrefab, transAdvMenuRoot)
};

}  // namespace TAVRO::Phone
