// The chat lines that the reply form posts as the player's own: a text and a stamp.
#pragma once

#include "scenario/commands/base.h"

namespace TAVRO::Chat::Room {
class Room;
class TalkViewController;
}  // namespace TAVRO::Chat::Room

namespace TAVRO::Adv::Commands {

/// The shared part of the chat lines: the room the play draws into, and the log it writes.
class SnsBase : public Base {
 protected:
  Ref<Chat::Room::Room> RoomObj() const;
  /// The timeline that the chat's opening row set; none before it, nor after a story's chat ends.
  Ref<Chat::Room::TalkViewController> TalkVC() const;
  /// The play's log, or null outside a play that keeps one.
  Data::ChatData::Data* Log() const;
  /// The 1.5 s between entries, unless skip is on.
  Step PauseAfter();
  bool IsSkipping() const;
  /// The line opens the chat: no typing before it, nor a pause after its first page.
  bool IsFirstMessage(int charaId) const;
};

/// A post of a character, or of the player as speaker 0. The column between speaker and name is
/// not read.
class SnsPost : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override;
  /// Draws the post, then logs it; a skip that cuts the drawing short leaves the log whole.
  Step Exec() override;

  int charaId = 0;
  std::string name;
  int cmdId = 0;

 protected:
  /// Draws the post; `bRestore` draws it from the log, with no pause or backlog.
  virtual Step Execute(bool bWait, bool bRestore, bool bFirstMessage) = 0;
  /// The name as shown, in the play's language, the player's name in place.
  std::string ShownName() const;
};

class SnsText : public SnsPost {
 public:
  void SetCommand(const Command& cmd) override;
  Step ExecForChatLog(Shared<Data::ChatData::Data> chatData) override;
  /// One bubble per page; `bRestore` draws from the log, newest first, with no pause or backlog.
  Step ExecuteText(bool bWait, bool bRestore, bool bFirstMessage);

  std::string text;
  bool bReaded = false;

 protected:
  Step Execute(bool bWait, bool bRestore, bool bFirstMessage) override;
};

class SnsStamp : public SnsPost {
 public:
  void SetCommand(const Command& cmd) override;
  Step ExecForChatLog(Shared<Data::ChatData::Data> chatData) override;
  Step ExecuteStamp(bool bWait, bool bRestore, bool bFirstMessage);

  std::string image;

 protected:
  Step Execute(bool bWait, bool bRestore, bool bFirstMessage) override;
};

}  // namespace TAVRO::Adv::Commands
