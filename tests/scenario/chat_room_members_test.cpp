#include "chat_phone/chat/room/room.h"
#include "data/scenario/sns.h"
#include "scenario/script/script_data.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Adv::Command;
using TAVRO::Adv::ScriptData;
using TAVRO::Adv::SnsReadSpeedType;
using TAVRO::Adv::Data::Sns;

/// A chat script whose start names `right` and whose members are `members`.
ScriptData RoomScript(const std::string& right, const std::vector<std::string>& members) {
  ScriptData script;
  Command start{.id = 1, .commandName = "sns_start"};
  start.args[1] = right;
  script.commands.push_back(start);
  for (const std::string& member : members) {
    Command add{.id = static_cast<int>(script.commands.size()) + 1, .commandName = "sns_add_user"};
    add.args[0] = member;
    add.args[1] = "Icon/" + member;
    add.args[2] = "2";
    script.commands.push_back(add);
  }
  return script;
}

using ChatRoomMembersTest = EngineTest;

// A room without a master row counts its members but the one on the right; the title counts the
// player too once two or more talk to them.
TEST_F(ChatRoomMembersTest, TheMembersOfTheScriptMakeTheRoomsCount) {
  struct Case {
    std::string right;
    std::vector<std::string> members;
    int opponents;
    std::string title;
  };
  for (const Case& each :
       {Case{"0", {"1", "2", "3"}, 3, "(4)"}, Case{"2", {"1", "2", "3"}, 2, "(3)"},
        Case{"", {"7"}, 1, ""}, Case{"x", {"7", "7"}, 1, ""}}) {
    Sns room;
    room.SetUsersFromScript(RoomScript(each.right, each.members));
    EXPECT_EQ(room.GetOpponentCount(), each.opponents) << each.right;
    EXPECT_EQ(room.RoomUserCountString(), each.title) << each.right;
  }
  Sns room;
  room.SetUsersFromScript(RoomScript("0", {"4"}));
  ASSERT_TRUE(room.GetUser(4));
  EXPECT_EQ(room.GetUser(4)->profileImage, "Icon/4");
  EXPECT_EQ(room.GetUser(4)->readSpeed, SnsReadSpeedType::Fast);
  EXPECT_FALSE(room.GetUser(5));
}

// A reading speed that the four do not name stays as the script wrote it: that member never marks
// anything read, where a member read as Normal would after five seconds.
TEST_F(ChatRoomMembersTest, AnUnnamedReadingSpeedIsKeptAndReadsNothing) {
  ScriptData script = RoomScript("0", {"4"});
  script.commands[1].args[2] = "9";
  Sns room;
  room.SetUsersFromScript(script);
  ASSERT_TRUE(room.GetUser(4));
  EXPECT_EQ(static_cast<int>(room.GetUser(4)->readSpeed), 9);
  EXPECT_FALSE(TAVRO::Chat::Room::Room::ReadDelay(room.GetUser(4)->readSpeed));
}

}  // namespace
