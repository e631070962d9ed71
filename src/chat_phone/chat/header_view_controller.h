#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/scenario/sns.h"
#include "ui_common/header/header_common.h"

namespace TAVRO::Chat {

/// The chat app's header: the app's name and a way back on the room list, the room's name and a
/// way back to the list in a talk.
class HeaderViewController : public UIBase {
 public:
  void SetTop();
  /// The room's face; with `bIn` its own controls slide in.
  void SetTalk(const Adv::Data::Sns& snsData, Action<> actionBack, bool bIn = false);
  /// The past chats of a room are open: how many of them were read, and a way back.
  void SetHistory(int roomId, Action<> actionBack);
  void ReturnTalkFromHistory(Action<> actionBack);
  void SetScreenBackAction(Action<> action) { SetScreenBack(std::move(action), false); }
  /// The room's own controls slide away, on the way back to the room list.
  void PlayReturnTop();
  /// The whole header slides in and out, as a picture opens over the chat and closes.
  Step In();
  Step Out();
  /// Where the past-chat button is, for the lesson that points at it; none without it.
  Ref<Transform> TransHisoryBoxButton() const {
    return buttonHistory ? buttonHistory->transform() : nullptr;
  }

  Action<> OnHome;
  Action<> OnPrevApp;
  /// Marks every room read; offered on the room list only, and without asking first.
  Action<> OnAllRead;
  /// Opens the room's past chats; offered in a talk.
  Action<> OnHistory;
  /// Opens and closes the list of every character's bond; offered on the room list.
  void SetOnBondsList(Action<> action) { bondsListButton->OnBondsList = std::move(action); }
  const Ref<Common::Header::BondsListButton>& BondsListButton() const { return bondsListButton; }

 private:
  void Awake() override;
  /// The back button runs `action` once, with the cancel sound, until it is set again.
  void SetBackButton(Action<> action);
  /// The back button leads to the previous screen: a press also takes `action` off the top of the
  /// back-key stack. With `onBackKey` the action goes to the top of that stack, unless the
  /// prologue still holds the back key.
  void SetScreenBack(Action<> action, bool onBackKey);
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutRoot;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutUpperTab;
  Ref<Text> textTitle;
  Ref<Button> buttonBack;
  Ref<Text> textBack;
  Ref<Button> buttonHome;
  Ref<GameObject> goNozoki;
  Ref<Button> buttonAllRead;
  Ref<Button> buttonHistory;
  Ref<Text> textHistory;
  Ref<Text> textAllRead;
  Ref<GameObject> goUnlock;
  Ref<Text> textUnlock;
  Ref<Common::Header::BondsListButton> bondsListButton;
  /// The paid currency, which buys a chat's pictures; shown in a talk only.
  OptionalRef<GameObject> goBilling;
  FIELDS(HeaderViewController, anmInOutRoot, anmInOutUpperTab, textTitle, buttonBack, textBack,
         buttonHome, goNozoki, buttonAllRead, buttonHistory, textHistory, textAllRead, goUnlock,
         textUnlock, bondsListButton, goBilling)
};

}  // namespace TAVRO::Chat
