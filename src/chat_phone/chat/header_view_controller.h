#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "data/scenario/sns.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::Chat {

/// The chat app's header: the common header with its home button and currencies, and the title
/// bar, as the phone's. On the room list the bar names the app and leads back to the previous app;
/// in a talk it names the room and leads back to the list.
class HeaderViewController : public UIBase {
 public:
  void SetTop();
  /// The room's face; with `bIn` its own controls slide in.
  void SetTalk(const Adv::Data::Sns& snsData, Action<> actionBack, bool bIn = false);
  /// The past chats of a room are open: how many of them were read, and a way back.
  void SetHistory(int roomId, Action<> actionBack);
  void ReturnTalkFromHistory(Action<> actionBack);
  /// What the bar's back arrow does; the bar keeps its face, and the back key its stack.
  void SetScreenBackAction(Action<> action);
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
  /// The bar's back arrow leads to the previous screen: a press also takes `action` off the top of
  /// the back-key stack. With `onBackKey` the action goes to the top of that stack, unless the
  /// prologue still holds the back key.
  void SetScreenBack(Action<> action, bool onBackKey);
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutRoot;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutUpperTab;
  Ref<Common::Header::HeaderCommon> headerCommon;
  Ref<Common::Header::TitleBase> title;
  Ref<Common::Header::BondsListButton> bondsListButton;
  Ref<Button> buttonHistory;
  Ref<Text> textHistory;
  Ref<GameObject> goUnlock;
  Ref<Text> textUnlock;
  Ref<Button> buttonAllRead;
  Ref<Text> textAllRead;
  FIELDS(HeaderViewController, anmInOutRoot, anmInOutUpperTab, headerCommon, title, bondsListButton,
         buttonHistory, textHistory, goUnlock, textUnlock, buttonAllRead, textAllRead)
};

}  // namespace TAVRO::Chat
