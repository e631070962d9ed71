#pragma once

#include "core/app/app_scene_base.h"
#include "core/sequence/sequence.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/play_setting.h"

namespace TAVRO::Chat {
class HeaderViewController;
namespace Top {
class ItemViewController;
class TopViewController;
}  // namespace Top
namespace Room {
class Room;
}
}  // namespace TAVRO::Chat

namespace TAVRO::SceneChat {

/// What the chat app keeps while it is covered: the screen and the room.
class SceneState : public SceneHome::RestoreSceneStateBase {
 public:
  int seq = 0;
  Shared<Util::Sequence::SequenceOptionBase> sequenceOption;
  int roomId = 0;
};

/// The chat app: the list of rooms, and the room whose chat the scenario player plays.
class SceneChat : public SceneHome::AppSceneBase {
 public:
  /// The chat to open when the app starts; 0 for the room list.
  static int PlayStartCollectionId;
  static const std::string_view kTutorialScenarioCode;

  /// Makes the stored room list current, picks each room's current chat and tells the server the
  /// picks that changed, then puts a lesson's room first. Fills two units of the loading bar.
  static Step CharacterGetChat();
  /// The first-run chat tutorial is on: the chat app is opened for it, or its chat is being read.
  static bool IsChatTutorial();
  /// Whether the player has that chat, as the past chats of its room tell.
  static bool IsHaveCollection(int collectionId);
  /// The lesson of rooms the player only looks into has not been given.
  static bool IsPeekChatTutorial();

  std::string LocalizeLabel() const override { return "HOME_APP_CHAT"; }
  SceneId SceneID() const override { return SceneId::SceneChat; }
  /// The music the home character is dressed with.
  std::string BgmPath() const override;
  Shared<SceneHome::RestoreSceneStateBase> RestoreState() override { return state; }
  Step Prepare() override;
  Step InterrputBeforePrepare() override;
  /// Another app has come up over the chat: what the chat shows makes way for it.
  Step Interrput() override;
  /// Notice toasts come back, which the chat's lessons and talks held.
  Step Release() override;
  Step Resume() override;
  /// Rebuilt from the app history: the screen and the room it had, with the room's past chats
  /// open again over it, as the player left them for another app.
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;
  /// In the first run, shows how chats work and points at the tutorial room.
  Step Intro() override;

  /// Shows the room's past chats over the running chat; gives the scenario code of the one picked
  /// to read again, or "" when the list was left.
  StepOf<std::string> OpenHistory(int roomId);
  Step CloseHistory();

  Ref<Chat::Top::TopViewController> topObj;
  Ref<Chat::Room::Room> roomObj;
  Ref<Chat::HeaderViewController> header;
  Ref<Adv::MenuManager> advMenu;
  /// Everything the app shows.
  Ref<GameObject> goChatRoot;
  /// The play of the chat being read; empty on the room list.
  Ref<Adv::PlaySetting> CurrentPlaySetting;
  /// The player picked a room; and, in the first run, the tutorial room may now be picked.
  bool IsSelectChat = false;
  bool IsTutorialSelectable = false;
  Shared<SceneState> state = MakeShared<SceneState>();

 protected:
  void OnEnable() override;
  /// A chat that plays when the app goes stops with it.
  void OnDestroy() override;

 private:
  /// The room list from the server, unless the stored one is current; a fetch already queued is
  /// waited for rather than sent again.
  static Step FetchChat();
  /// Tells what a room the player only looks into is, and points at `row`.
  Step PeekChatTutorial(Ref<Chat::Top::ItemViewController> row);
  /// Readies the views and starts the screens at `seq`; a talk comes in when its room opens.
  Step StartSequences(Util::Sequence::SequenceNumber seq,
                      Shared<Util::Sequence::SequenceOptionBase> option, bool restoring);

  OptionalRef<Util::Sequence::SequenceManagerBase<SceneChat>> sequenceManager;
  bool bAdvPauseOld = false;
  int historyPicked = 0;
  FIELDS(SceneChat, topObj, roomObj, header, advMenu, goChatRoot, sequenceManager)
};

}  // namespace TAVRO::SceneChat
