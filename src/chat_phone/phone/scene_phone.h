#pragma once

#include "chat_phone/phone/call_list/call_list_view_controller.h"
#include "chat_phone/phone/header_view_controller.h"
#include "chat_phone/phone/phone_call_view_controller.h"
#include "chat_phone/phone/top/top_view_controller.h"
#include "core/app/app_scene_base.h"
#include "core/sequence/sequence.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::ScenePhone {

/// What the phone keeps while another app covers it: the screen, its option and the tab.
class SceneState : public SceneHome::RestoreSceneStateBase {
 public:
  int seq = 0;
  Shared<Util::Sequence::SequenceOptionBase> sequenceOption;
  int lastSelectedTabIndex = 0;
};

/// The phone app: the call history, the phone book with each character's calls, and the friends.
/// A call plays on the app's own call screen.
class ScenePhone : public SceneHome::AppSceneBase {
 public:
  /// Set before opening the app to start on the friends.
  static inline bool PlayStartFriendList = false;
  static inline bool PlayStartFriendSearch = false;

  /// Fetches the calls when they are missing or may be out of date.
  static Step CharacterGetPhone();

  std::string LocalizeLabel() const override { return "HOME_APP_PHONE"; }
  SceneId SceneID() const override { return SceneId::ScenePhone; }
  /// The music the home character is dressed with.
  std::string BgmPath() const override;
  Shared<SceneHome::RestoreSceneStateBase> RestoreState() override { return state; }
  Step Prepare() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;
  Step Intro() override;
  Step Interrput() override;
  Step Resume() override;
  Step Release() override;

  /// Whether the player has the call of this collection.
  static bool IsHaveCollection(int collectionId);

  Ref<Phone::Top::TopViewController> topVC;
  Ref<Phone::CallList::CallListViewController> callListVC;
  Ref<Phone::HeaderViewController> header;
  Ref<Phone::PhoneCallViewController> phoneVC;
  Ref<Common::Tab::TabViewController> tabVC;
  Ref<GameObject> goPhoneRoot;
  /// A call scenario is playing.
  bool IsPlayingAdv = false;
  bool IsIntroFinished = false;
  Shared<SceneState> state = MakeShared<SceneState>();

 protected:
  /// A call that plays when the app goes stops with it.
  void OnDestroy() override;

 private:
  void Awake() override;
  Step Init(int seq, Shared<Util::Sequence::SequenceOptionBase> option);

  OptionalRef<Util::Sequence::SequenceManagerBase<ScenePhone>> sequenceManager;
  FIELDS(ScenePhone, topVC, callListVC, header, phoneVC, tabVC, goPhoneRoot, sequenceManager)
};

}  // namespace TAVRO::ScenePhone
