// The chat lines of a scenario, which the room also replays from the chat's log, and which the
// reply form posts as the player's own.
#pragma once

#include <functional>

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
  /// Draws an entry into the timeline: in play on the play's step host, so that it outlives the
  /// command. A restored entry is drawn by the step that replays the log, which is the timeline's
  /// own: a pull for an earlier chat replays it also once the chat has ended and its host is gone,
  /// and on that host it would draw nothing.
  Step Draw(Step step, bool bRestore);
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
  /// A post of one bubble: logs it in the backlog under `logKey` unless it is drawn from the
  /// log, draws what `drawOn` puts on the talk's timeline, and waits as any post does.
  Step Post(bool bWait, bool bRestore, std::string logKey,
            std::function<Step(const Ref<Chat::Room::TalkViewController>&)> drawOn);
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

/// A picture or a movie, which may cost Nocta cards to open; the scenario save tells whether it
/// was bought. The log keeps its path, price and check point.
class SnsMedia : public SnsPost {
 public:
  int purchaseCost = 0;
  std::string checkPoint;

 protected:
  /// The chat whose scenario save tells what was bought of it: the one whose room the timeline
  /// shows. While the log of an older chat goes in above the one being played, that is the older
  /// chat's: its pictures were bought under its own code, and looked up under the running one
  /// they would show their price again and send a player who owns them to the shop.
  std::string BoughtIn(const Ref<Chat::Room::TalkViewController>& talk) const;
};

class SnsImage : public SnsMedia {
 public:
  void SetCommand(const Command& cmd) override;
  Step ExecForChatLog(Shared<Data::ChatData::Data> chatData) override;
  Step ExecuteImage(bool bWait, bool bRestore, bool bFirstMessage);

  std::string image;

 protected:
  Step Execute(bool bWait, bool bRestore, bool bFirstMessage) override;
};

class SnsMovie : public SnsMedia {
 public:
  void SetCommand(const Command& cmd) override;
  Step ExecForChatLog(Shared<Data::ChatData::Data> chatData) override;
  Step ExecuteMovie(bool bWait, bool bRestore, bool bFirstMessage);

  /// The movie's file on the content server, and the picture its bubble shows.
  std::string moviePath;
  std::string thumbnailPath;

 protected:
  Step Execute(bool bWait, bool bRestore, bool bFirstMessage) override;
};

/// Lines of narration in the middle of the timeline.
class SnsMessage : public SnsBase {
 public:
  void SetCommand(const Command& cmd) override;
  Step Exec() override;
  Step ExecForChatLog(Shared<Data::ChatData::Data> chatData) override;
  /// One line per page; `bRestore` draws from the log, newest first, with no pause or backlog.
  Step ExecuteMessage(bool bWait, bool bRestore);

  std::string text;
  int cmdId = 0;
};

}  // namespace TAVRO::Adv::Commands
