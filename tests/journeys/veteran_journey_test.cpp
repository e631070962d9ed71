// A returning player's evening, by taps only: the title, the home, a chat read to its end, a call
// heard to its end, the friends, the notices, and the home again after the game was ended without
// warning.
#include "tests/journeys/veteran_journey.h"

#include <gmock/gmock.h>

namespace VeteranJourney {
namespace {

class ChatsAndCallsJourneyTest : public VeteranJourneyTest {
 protected:
  /// The first room on the list with something unread.
  std::string UnreadRoom() {
    constexpr int kRoomsLooked = 20;
    for (int room = 1; room <= kRoomsLooked; ++room) {
      if (driver.IsVisible(fmt::format("Room{}/Badge/Count", room)))
        return fmt::format("Room{}", room);
    }
    ADD_FAILURE() << "no room has anything unread";
    return "Room1";
  }
};

TEST_F(ChatsAndCallsJourneyTest, ChatsCallsMeetsFriendsReadsNoticesAndComesBackAfterARestart) {
  Launch(SampleAccount::Veteran());
  PlayUntil(&AtRestOnTheHome, "the home");
  Shot("journey_veteran_home");

  OpenFromTheAppList("Icon_Chat/Button");
  driver.WaitFor("Room1");
  Go(UnreadRoom().c_str());
  PlayUntilQuiet("the chat's end");
  Shot("journey_veteran_chat");
  // Read to its end or left on the way, the chat is reported as the room closes.
  const auto reported = [&] {
    return server.Count("scenario/end") + server.Count("scenario/break");
  };
  const int before = reported();
  Go("Header/Back");
  PlayUntil([&] { return reported() > before; }, "the chat reported");
  GoHome();

  OpenFromTheAppList("Icon_Phone/Button");
  Go("ContactsTab");
  Go("Contact1");
  Go("Call60101");
  const int endedBeforeTheCall = server.Count("scenario/end");
  PlayUntil([&] { return server.Count("scenario/end") > endedBeforeTheCall; }, "the call's end");
  Shot("journey_veteran_call");
  PlayUntil([&] { return driver.IsTappable("Header/Back"); }, "the call list");
  Go("Header/Back");
  Go("FriendsTab");
  driver.WaitFor("Friend1");
  Shot("journey_veteran_friends");
  GoHome();

  Go("NoticeWid/Toast/NoticeButton");
  driver.Seconds(1);
  Shot("journey_veteran_notices");
  GoHome();

  Relaunch();
  Launch(SampleAccount::Veteran());
  PlayUntil(&AtRestOnTheHome, "the home after a restart");
  EXPECT_EQ(server.Count("user/getFriendList"), 1);
  EXPECT_GE(server.Count("scenario/start"), 2) << "the chat and the call";
}

}  // namespace
}  // namespace VeteranJourney
