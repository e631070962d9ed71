#include "content/sound/sound_manager.h"
#include "engine/scene/scenes.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "room_date/room/room_date_main.h"
#include "tests/room_date/room_date_test.h"

namespace {

namespace Api = TAVRO::Network::Api;

TEST_F(RoomDateTest, TheMapAsksForTheDatesAndPlacesAccidentsCallsAndDailies) {
  OpenMap();
  EXPECT_EQ(server.Count("character/getRoomDate"), 1);
  // The accident takes the living room's pin, so the daily there waits for the room itself.
  driver.WaitFor("Pin101");
  EXPECT_FALSE(driver.IsVisible("Pin102"));
  EXPECT_TRUE(driver.IsVisible("Pin103"));
  EXPECT_TRUE(driver.IsVisible("Pin105"));
  driver.Seconds(1);
  Shot("date_map");
}

TEST_F(RoomDateTest, TheRoomPlaysItsAccidentThenDailiesReportingEachScript) {
  OpenMap();
  driver.WaitFor("Pin101");
  driver.Seconds(1);
  driver.Tap("Pin101");
  driver.WaitUntil([] { return !OpenRoom().empty(); }, "a room");
  WaitForLine("Oh! How long have you been standing there?");
  Shot("room_accident");
  // The accident ends, and the room's daily for Aurend begins: its choice of five shows three.
  driver.WaitFor("DateChoice3");
  EXPECT_FALSE(driver.IsVisible("DateChoice4"));
  EXPECT_EQ(Reported("scenario/start").front(), ScenarioId("rd_accident_01"));
  EXPECT_EQ(Reported("scenario/end").front(), ScenarioId("rd_accident_01"));
  driver.Seconds(1);
  Shot("room_choice");
  driver.Tap("DateChoice1");
  WaitForLine("villain");
  EXPECT_EQ(server.Count("scenario/select"), 1);
  // The bond is claimed once, then the lights go out and the same date goes on in the dark.
  driver.WaitUntil([&] { return server.Count("scenario/lpPoint") == 1; }, "the bond grant");
  WaitForLine("the stars can have the room");
  EXPECT_EQ(OpenRoom(), "room000_01");
  driver.WaitUntil([&] { return server.Count("scenario/end") >= 2; }, "the daily's end");
  const auto end = server.LastBody<Api::ScenarioEnd>();
  EXPECT_EQ(end.scenario_id, ScenarioId("rd_daily_01"));
  EXPECT_EQ(end.is_skip, 0);
  ASSERT_EQ(end.select.size(), 1u);
  EXPECT_EQ(end.select[0].select_id, server.LastBody<Api::ScenarioSelect>().select_id);
  const auto ends = Reported("scenario/end");
  EXPECT_EQ(std::ranges::count(ends, ScenarioId("rd_daily_01")), 1);
}

}  // namespace
