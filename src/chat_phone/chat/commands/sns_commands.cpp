// The chat lines of a scenario: each adds one entry to the chat room's timeline and to the log
// that is reported when the chat is left.
#include "chat_phone/chat/room/room.h"
#include "net/response_cache.h"
#include "scenario/commands/base.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/message.h"
#include "scenario/script_runner.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Commands {
namespace {

using Chat::Room::TalkViewController;

/// The shared part: the room the play draws into, and the log it writes.
class SnsBase : public Base {
 protected:
  Ref<Chat::Room::Room> RoomObj() const { return main->PlaySetting->snsRoomObj; }
  Ref<TalkViewController> TalkVC() const {
    const Ref<Chat::Room::Room> room = RoomObj();
    return room ? room->TalkVC() : nullptr;
  }
  Data::ChatData::Data& Log() const {
    auto& log = main->PlaySetting->chatData;
    if (!log) log = MakeShared<Data::ChatData::Data>();
    return *log;
  }
  void Logged() const { Log().executeCommandId = cmdId; }
  Step Pause() { co_await main->WaitForSecondsForChat(TalkViewController::AfterSpeechWaitSec); }

  int cmdId = 0;
};

/// The chat icon of a character, when the script names none.
std::string DefaultIcon(int charaId) {
  const auto character = Network::ResponseCache::GetMasterCharacterFromId(charaId);
  return character ? character->SnsIconPath() : "";
}

/// The room's members, as the script lists them.
std::vector<Data::Sns::User> UsersOf(const ScriptData& script) {
  std::vector<Data::Sns::User> users;
  for (const Command& row : script.commands) {
    if (row.commandName != "sns_add_user") continue;
    const int charaId = std::atoi(row.args[0].c_str());
    const int speed = std::atoi(row.args[2].c_str());
    users.push_back({.charaId = charaId,
                     .profileImage = row.args[1].empty() ? DefaultIcon(charaId) : row.args[1],
                     .readSpeed = speed >= 0 && speed <= 3 ? static_cast<SnsReadSpeedType>(speed)
                                                           : SnsReadSpeedType::Normal});
  }
  return users;
}

/// Opens the room: its members from the script, then what the log already holds.
class SnsStart : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override {
    bgImage = ArgNext(cmd);
    rightCharaId = ArgNextInt(cmd);
  }
  Step Exec() override {
    const Ref<Chat::Room::Room> room = RoomObj();
    if (!room) co_return;
    auto sns = MakeShared<Data::Sns>();
    sns->scenarioCode = main->scenarioCode;
    const auto master =
        Network::ResponseCache::Tables().GetSnsRoomByScenarioCode(main->scenarioCode);
    sns->headerName = master ? master->title : "";
    sns->rightCharaId = rightCharaId;
    sns->bgImage = bgImage;
    sns->bVisible = true;
    if (main->script) sns->users = UsersOf(*main->script);
    Log().snsData = sns;
    room->Init(sns);
    room->TalkVC()->Main = main;
    co_await OnHost(room->TalkVC()->Restore());
    co_await OnHost(room->Open());
  }

 private:
  std::string bgImage;
  int rightCharaId = 0;
};
ADV_COMMAND("sns_start", SnsStart)

/// Ends the chat: everyone has read it, and a line closes it.
class SnsEnd : public SnsBase {
 public:
  void SetCommand(const Command&) override {}
  Step Exec() override {
    main->PlaySetting->IsChatEnd = true;
    const Ref<TalkViewController> talk = TalkVC();
    if (!talk) co_return;
    talk->SetReadedAll();
    co_await OnHost(talk->AddSeparator(talk->CurrentId() + 1, false, false));
  }
};
ADV_COMMAND("sns_end", SnsEnd)

/// A post by a character (or, as speaker 0, the player): its speaker, its name as shown, and what
/// it holds. The column between speaker and name is not read.
class SnsPost : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override {
    cmdId = cmd.id;
    charaId = ArgNextInt(cmd);
    ArgNext(cmd);
    name = ArgNext(cmd);
    content = ArgNext(cmd);
  }

 protected:
  int charaId = 0;
  std::string name;
  std::string content;
};

/// A message; each line is its own bubble.
class SnsText : public SnsPost {
 public:
  Step Exec() override {
    const std::string& text = content;
    const Ref<TalkViewController> talk = TalkVC();
    if (!talk) co_return;
    const bool first =
        Log().IsFirstMessage() && talk->GetSide(charaId) == Chat::Room::TalkSide::Left;
    Log().AddMessage(charaId, name, text);
    Logged();
    const std::string shown = Chat::Room::InPlayerLanguage(text);
    const std::vector<std::string> lines = Message::SplitMessage(shown);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      if (const Ref<MenuManager> menu = main->Menu()) {
        menu->AddLog(MenuManager::LogType::AdvText,
                     Message::ReplaceName(Chat::Room::InPlayerLanguage(name)),
                     Message::ReplaceName(lines[i]), false);
      }
      co_await OnHost(
          talk->AddMessage(talk->CurrentId() + 1, charaId, name, lines[i], false, false, first));
      if (!(first && i == 0)) co_await OnHost(Pause());
    }
  }
};
ADV_COMMAND("sns_text", SnsText)

/// A stamp; what it holds is the stamp's picture.
class SnsStamp : public SnsPost {
 public:
  Step Exec() override {
    const Ref<TalkViewController> talk = TalkVC();
    if (!talk) co_return;
    Log().AddStamp(charaId, name, content);
    Logged();
    co_await OnHost(talk->AddStamp(talk->CurrentId() + 1, charaId, name, content, false, false));
    co_await OnHost(Pause());
  }
};
ADV_COMMAND("sns_stamp", SnsStamp)

/// A line of narration in the middle of the timeline.
class SnsMessage : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override {
    cmdId = cmd.id;
    text = ArgNext(cmd);
  }
  Step Exec() override {
    const Ref<TalkViewController> talk = TalkVC();
    if (!talk) co_return;
    Log().AddStageDirection(text);
    Logged();
    for (const std::string& line : Message::SplitMessage(Chat::Room::InPlayerLanguage(text))) {
      if (line.empty()) continue;
      co_await OnHost(talk->AddStageDirection(talk->CurrentId() + 1, line, false));
      co_await OnHost(Pause());
    }
  }

 private:
  std::string text;
};
ADV_COMMAND("sns_message", SnsMessage)

/// Members are read from the script by "sns_start"; the row itself does nothing more.
class SnsAddUser : public SnsBase {
 public:
  void SetCommand(const Command&) override {}
};
ADV_COMMAND("sns_add_user", SnsAddUser)

/// Changes how soon one member reads.
class SnsReadSpeed : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override {
    charaId = ArgNextInt(cmd);
    speed = ArgNextInt(cmd);
  }
  Step Exec() override {
    const Ref<TalkViewController> talk = TalkVC();
    if (!talk || !talk->SnsData() || speed < 0 || speed > 3) co_return;
    for (auto& user : talk->SnsData()->users) {
      if (user.charaId == charaId) user.readSpeed = static_cast<SnsReadSpeedType>(speed);
    }
  }

 private:
  int charaId = 0;
  int speed = 0;
};
ADV_COMMAND("sns_read_speed", SnsReadSpeed)

/// Everyone reads everything at once.
class SnsReaded : public SnsBase {
 public:
  void SetCommand(const Command&) override {}
  Step Exec() override {
    if (const Ref<TalkViewController> talk = TalkVC()) talk->SetReadedAll();
    co_return;
  }
};
ADV_COMMAND("sns_readed", SnsReaded)

class SnsSeparator : public SnsBase {
 public:
  void SetCommand(const Command&) override {}
  Step Exec() override {
    const Ref<TalkViewController> talk = TalkVC();
    if (talk) co_await OnHost(talk->AddSeparator(talk->CurrentId() + 1, false, false));
  }
};
ADV_COMMAND("sns_separator", SnsSeparator)

}  // namespace
}  // namespace TAVRO::Adv::Commands
