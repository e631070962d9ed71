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

 private:
  Step _ReturnProc();
  void StartTalkBack();

  Ref<Adv::PlaySetting> advSetting;
  Shared<Chat::Room::TalkHistory> talkHistory = MakeShared<Chat::Room::TalkHistory>();
  Ref<Chat::Top::ItemViewController> topItemVC;
  bool bLeaving = false;
};

}  // namespace TAVRO::SceneChat::Sequence
