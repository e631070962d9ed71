#pragma once

#include "chat_phone/chat/room/talk_history.h"
#include "chat_phone/chat/scene_chat.h"
#include "chat_phone/chat/top/item_view_controller.h"

namespace TAVRO::SceneChat::Sequence {

ENUM(Sequence, RoomList = 0, Talk = 1, History = 2)

/// The room to read, and its chat.
struct OptionTalk : Util::Sequence::SequenceOptionBase {
  std::string scenarioCode;
  Ref<Chat::Top::ItemViewController> topItemVC;
  bool bFromHistory = false;
  bool bRestoreScene = false;
};

/// A past chat to read again, and the talk to go back to.
struct OptionHistory : Util::Sequence::SequenceOptionBase {
  std::string scenarioCode;
  std::string mainScenarioCode;
  Ref<Chat::Top::ItemViewController> prevTopItemVC;
  bool bRestoreScene = false;
};

class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneChat> {
 public:
  void SetSeq();
  /// The talk of the chat the app was opened for, or the room list.
  void Start(const Ref<SceneChat>& owner) override;
  void Start(const Ref<SceneChat>& owner, Util::Sequence::SequenceNumber seq,
             const Shared<Util::Sequence::SequenceOptionBase>& given) override;
  void Execute(Util::Sequence::SequenceNumber seq,
               const Shared<Util::Sequence::SequenceOptionBase>& given = nullptr) override;
};

/// Waits for a room to be picked.
class SequenceRoomList : public Util::Sequence::SequenceBase<SceneChat> {
 public:
  Step Execute() override;
  void Exit() override;
  /// Marks every chat not read yet as read, in one report.
  Step OnAllRead();
  /// Opens the list of bonds, or closes it when it is open.
  Step ViewBondsList();

 private:
  void OnRoom(Ref<Chat::Top::ItemViewController> row);
};

/// Plays the room's current chat, and reports it when the player leaves.
class SequenceTalk : public Util::Sequence::SequenceBase<SceneChat> {
 public:
  Step Execute() override;
  void Exit() override;

  /// Back to the room list; the chat is reported as ended or broken off.
  Step TalkBack();
  Step ReturnHome();
  Step ReturnPrevApp();
  Step API(bool bHistory);
  /// The room's past chats over the talk, which holds meanwhile; a pick reads that one again.
  Step ViewHistory(bool bFromHistory);
  /// The room's past chat of that id has been read to its end.
  static void SetClearHistory(int collectionId);

 private:
  Step _ReturnProc();
  void StartTalkBack();

  Ref<Adv::PlaySetting> advSetting;
  Shared<Chat::Room::TalkHistory> talkHistory = MakeShared<Chat::Room::TalkHistory>();
  Ref<Chat::Top::ItemViewController> topItemVC;
  bool bLeaving = false;
};

/// Reads a past chat again in the same room; each one left is reported as read from memory.
class SequenceHistory : public Util::Sequence::SequenceBase<SceneChat> {
 public:
  Step Execute() override;
  void Exit() override;

  /// Back to the talk, with the list open again.
  Step TalkBack();
  Step ViewHistory();
  Step ReturnHome();
  Step ReturnPrevApp();

 private:
  /// Reports a replay that is left: read from memory, with the choices its log holds.
  Step ScenarioEnd(std::string scenarioCode, Shared<Adv::Data::ChatData::Data> chatData);
  /// This replay's own report, as it is left.
  Step ReportLeft();
  /// Asks the replay to finish and waits until it has.
  Step Finish();
  /// The way out of the app: taps off, then the replay finished.
  Step _ReturnProc();
  void StartTalkBack();

  Ref<Adv::PlaySetting> advSetting;
  /// Another past chat was picked over this one, which is being left for it.
  bool bHistory = false;
  Ref<Chat::Top::ItemViewController> prevTopItemVC;
  bool bLeaving = false;
};

}  // namespace TAVRO::SceneChat::Sequence
