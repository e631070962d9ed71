// The date rules that need no screen: script look-aheads, the map's clock, the camera's clamp
// and the sort dialog's groups.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflect/json.h"
#include "room_date/engine/main.h"
#include "room_date/map/room_date_map_main.h"
#include "room_date/memory_box/sort_filter_modal.h"
#include "room_date/room/camera_controller.h"
#include "room_date/script/script_data.h"

namespace {

using TAVRO::RoomDate::Command;
using TAVRO::RoomDate::Main;
using TAVRO::RoomDate::RoomCameraController;
using TAVRO::RoomDate::ScriptData;
using TAVRO::RoomDate::Map::RoomDateMapMain;
using TAVRO::RoomDate::MemoryBox::RoomDateMemoryBoxSortFilterModal;

ScriptData ScriptOf(std::vector<std::pair<std::string, std::string>> rows) {
  ScriptData script;
  int id = 0;
  for (auto& [keyword, first] : rows) {
    Command cmd;
    cmd.id = ++id;
    cmd.commandName = keyword;
    cmd.args[0] = first;
    script.commands.push_back(cmd);
  }
  return script;
}

TEST(DateScriptTest, ThePropSignatureIsEachPropOnceInOrder) {
  EXPECT_EQ(
      ScriptOf({{"prob", "b"}, {"text", "1"}, {"prob_motion", "a"}, {"prob", "b"}}).ProbList(),
      "ab");
  EXPECT_EQ(ScriptOf({{"text", "1"}}).ProbList(), "");
}

TEST(DateScriptTest, TheWindowStaysOpenOnlyForTheSameSpeakerPastSilentRows) {
  ScriptData script =
      ScriptOf({{"text", "1"}, {"chara_face", "1"}, {"play_se", "x"}, {"text", "1"}});
  EXPECT_TRUE(script.IsSameChara("text", "1"));
  EXPECT_FALSE(script.IsSameChara("text", "2"));
  // A motion of a prop is no silent row: the window closes before it.
  script = ScriptOf({{"text", "1"}, {"prob_motion", "lamp"}, {"text", "1"}});
  EXPECT_FALSE(script.IsSameChara("text", "1"));
  EXPECT_FALSE(ScriptOf({{"text", "1"}}).IsSameChara("text", "1"));
}

/// The readers every date command reads its row with.
struct RowReader : TAVRO::Adv::ArgReader {
  using ArgReader::argIndex;
  using ArgReader::ArgNext;
  using ArgReader::ArgNextInt;
};

ScriptData StoredScript(std::string_view json) {
  ScriptData script;
  engine::FromJsonOverwrite(json, script);
  return script;
}

TEST(DateScriptTest, AStoredRowHasTheSlotsItWasStoredWith) {
  // Two slots: the readers give their defaults past the second, where a fresh row's seven
  // slots would give empty texts.
  ScriptData script = StoredScript(R"({"commands": [{"id": 1, "commandName": "text",
                                                    "args": ["1", ""]}]})");
  RowReader reader;
  EXPECT_EQ(reader.ArgNext(script.commands[0], "d"), "1");
  EXPECT_EQ(reader.ArgNext(script.commands[0], "d"), "");
  EXPECT_EQ(reader.ArgNext(script.commands[0], "d"), "d");
  EXPECT_EQ(reader.ArgNextInt(script.commands[0], 5), 5);
  EXPECT_EQ(reader.argIndex, 2);
  EXPECT_TRUE(script.commands[0].Equal(ScriptOf({{"text", "1"}}).commands[0]));

  // Nine slots load whole and the last one is read.
  script = StoredScript(R"({"commands": [{"id": 1, "commandName": "label",
                                         "args": ["", "", "", "", "", "", "", "", "end"]}]})");
  reader.argIndex = 8;
  EXPECT_EQ(reader.ArgNext(script.commands[0], "d"), "end");
  script.Progress = -1;
  script.JumpByLabel("end", "label", 8);
  EXPECT_EQ(script.Progress, 0);
}

TEST(DateMapTest, TheEveningLookRunsFromSixInTheEveningToSixInTheMorning) {
  for (const auto& [hour, evening] :
       std::vector<std::pair<int, int>>{{5, 1}, {6, 0}, {17, 0}, {18, 1}, {0, 1}, {23, 1}}) {
    EXPECT_EQ(RoomDateMapMain::TimeTypeAt(hour), evening) << hour;
  }
}

TEST(DateMapTest, RoomScenesAreNamedByLocationAndLight) {
  EXPECT_EQ(Main::RoomSceneName("26", 1), "room000_01");
  EXPECT_EQ(Main::RoomSceneName("0", 0), "room000_00");
  EXPECT_EQ(Main::RoomSceneName("7", 0), "room007_00");
  EXPECT_EQ(Main::RoomSceneName("lounge", 1), "room000_01");
}

TEST(DateMapTest, ADateIsNewUntilItsMemoryIsFinished) {
  using MemoryBox = TAVRO::RoomDate::Records::RoomDateReply::MemoryBox;
  Array<Shared<MemoryBox>> box;
  for (const auto [id, clear] : {std::pair{7, 1}, std::pair{8, 0}}) {
    auto entry = MakeShared<MemoryBox>();
    entry->room_date_id = id;
    entry->is_clear = clear;
    box.Add(entry);
  }
  EXPECT_FALSE(RoomDateMapMain::MemoryNewFind(7, box));
  EXPECT_TRUE(RoomDateMapMain::MemoryNewFind(8, box));
  EXPECT_TRUE(RoomDateMapMain::MemoryNewFind(9, box));
  EXPECT_TRUE(RoomDateMapMain::MemoryNewFind(7, {}));
}

TEST(RoomCameraTest, TheZoomTurnStopsAtTheBoxAndNeverDividesByZero) {
  // Along the line towards the goal, stopped where it leaves the box.
  const auto clamped = RoomCameraController::LerpXY({0, 0, 5}, {10, 10, 0}, 1, 4, -4, 8, -8);
  EXPECT_FLOAT_EQ(clamped.x, 4);
  EXPECT_FLOAT_EQ(clamped.y, 4);
  EXPECT_FLOAT_EQ(clamped.z, 5);
  // A goal straight above or level gives no way on one axis: that axis stays, and nothing is NaN.
  for (const auto& goal : {Vec3(0, 20, 0), Vec3(20, 0, 0), Vec3(0, 0, 0)}) {
    const auto moved = RoomCameraController::LerpXY({0, 0, 0}, goal, 1, 4, -4, 8, -8);
    EXPECT_FALSE(std::isnan(moved.x) || std::isnan(moved.y));
    EXPECT_LE(std::abs(moved.x), 4);
    EXPECT_LE(std::abs(moved.y), 8);
  }
  // A start beyond a bound on the axis that has no way to go still ends inside the box.
  const auto held = RoomCameraController::LerpXY({6, 0, 0}, {6, 4, 0}, 1, 4, -4, 8, -8);
  EXPECT_FLOAT_EQ(held.x, 4);
  EXPECT_FLOAT_EQ(held.y, 4);
  const auto level = RoomCameraController::LerpXY({0, 10, 0}, {2, 10, 0}, 1, 4, -4, 8, -8);
  EXPECT_FLOAT_EQ(level.x, 2);
  EXPECT_FLOAT_EQ(level.y, 8);
}

TEST(MemoryBoxSortFilterTest, AllExcludesTheRestAndAGroupIsNeverEmpty) {
  using Flags = std::vector<bool>;
  const Flags all{true, false, false};
  EXPECT_EQ(RoomDateMemoryBoxSortFilterModal::FilterChange(all, 1, true),
            (Flags{false, true, false}));
  EXPECT_EQ(RoomDateMemoryBoxSortFilterModal::FilterChange({false, true, true}, 0, true),
            (Flags{true, false, false}));
  EXPECT_EQ(RoomDateMemoryBoxSortFilterModal::FilterChange({false, true, false}, 1, false), all);
  EXPECT_EQ(RoomDateMemoryBoxSortFilterModal::FilterChange(all, 7, true), all);
  // Switching the order in force off keeps it.
  EXPECT_EQ(RoomDateMemoryBoxSortFilterModal::SortChange(1, 1, false), 1);
  EXPECT_EQ(RoomDateMemoryBoxSortFilterModal::SortChange(1, 2, true), 2);
}

}  // namespace
