// The veteran's evening on a date: the date map from the home's app list, Corvash's room, and the
// priced answer paid for with Nocta, once; a date in his room followed by the video call the map
// offers, both kept in the memory box on the server.
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "net/response_cache.h"
#include "room_date/engine/date_random.h"
#include "room_date/room_date_reset.h"
#include "tests/journeys/veteran_journey.h"

namespace VeteranJourney {
namespace {

namespace Api = TAVRO::Network::Api;

class VeteranDateJourneyTest : public VeteranJourneyTest {
 protected:
  // The paid currency and what Corvash's rare answer costs of it (sample/room_date).
  static constexpr int kNocta = 1, kRarePrice = 30, kNoctaHeld = 100;
  static constexpr int kLot = 7;
  // The dates of the sample: Corvash's in his room, and the call with Ebbrin and a friend.
  static constexpr int kCorvashsDate = 103, kVideoCall = 105;

  /// The scenarios the client reported as seen to their end, in order.
  std::vector<int> EndsReported() {
    std::vector<int> ids;
    for (const auto& received : server.received("scenario/end"))
      ids.push_back(FromJson<Api::ScenarioEnd::PostData>(received.json)->scenario_id);
    return ids;
  }
  static int ScenarioOf(int roomDateId) {
    const auto& dates = TAVRO::Network::ResponseCache::Tables().master_room_date.list;
    const auto date = dates.Find([&](auto& row) { return row->room_date_id == roomDateId; });
    return date ? date->scenario_id : 0;
  }
  /// The dates the server keeps as seen to their end, as the date map asks for them.
  std::vector<int> ClearedOnTheServer() {
    std::vector<int> ids;
    for (const auto& kept : Send<Api::CharacterGetRoomDate>()->response_data->room_date->memory_box)
      if (kept->is_clear == 1) ids.push_back(kept->room_date_id);
    return ids;
  }
  /// The back key out of the room, until the map shows its pins again.
  void BackToTheMap() {
    for (int press = 0; Scenes::Find("room000_00") || Scenes::Find("room000_01"); ++press) {
      ASSERT_LT(press, 3) << Situation("the map after the room");
      driver.Back();
      driver.Seconds(1);
      SettleApps();
    }
  }

  void TearDown() override {
    WaitForNetwork();
    TAVRO::RoomDate::ResetRoomDates();
    LeaveApps({"room000_00", "room000_01", "SceneRoomDateVideo", "SceneHomeDate"});
    VeteranJourneyTest::TearDown();
  }
};

TEST_F(VeteranDateJourneyTest, CorvashsRoomTakesThePricedAnswerAndChargesItOnce) {
  ComeHome([this] { SetServerCount(kNocta, kNoctaHeld); });
  // Where the cast stand and what they say is drawn by lot: the same lot each run.
  TAVRO::RoomDate::DateRandom::Seed(kLot);
  OpenFromTheAppList("Icon_RoomDate");
  driver.WaitFor("Pin103");
  driver.Seconds(1);
  Shot("journey_veteran_date_map");
  Go("Pin103");
  driver.WaitFor("DateChoice2");
  driver.Seconds(1);
  Go("DateChoice1");
  driver.WaitUntil([&] { return server.Count("scenario/select") == 1; }, "the answer sent");
  WaitForNetwork();
  EXPECT_EQ(ServerCount(kNocta), kNoctaHeld - kRarePrice);
  Shot("journey_veteran_date_paid");

  Go("AdvMenu/MenuToggle");
  Go("SkipButton");
  driver.WaitUntil([&] { return server.Count("scenario/end") >= 1; }, "the date's end");
  driver.WaitFor("DateChoice2");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("DateChoice1/Bar/Chosen")) << "the paid answer is marked as had";
  Go("DateChoice1");
  driver.WaitUntil([&] { return server.Count("scenario/select") == 2; }, "the answer again");
  WaitForNetwork();
  EXPECT_EQ(ServerCount(kNocta), kNoctaHeld - kRarePrice) << "paid for once";
}

TEST_F(VeteranDateJourneyTest, ADateInCorvashsRoomIsFollowedByTheVideoCallTheMapOffers) {
  ComeHome();
  TAVRO::RoomDate::DateRandom::Seed(kLot);
  OpenFromTheAppList("Icon_RoomDate");
  driver.WaitFor("Pin105");
  driver.Seconds(1);
  Go("Pin103");
  driver.WaitFor("DateChoice2");
  driver.Seconds(1);
  Go("DateChoice2");
  Go("AdvMenu/MenuToggle");
  Go("SkipButton");
  driver.WaitUntil([&] { return server.Count("scenario/end") == 1; }, "the date's end");
  ASSERT_NO_FATAL_FAILURE(BackToTheMap());

  driver.WaitFor("Pin105");
  driver.Seconds(1);
  Go("Pin105");
  driver.WaitUntil([] { return static_cast<bool>(Scenes::Find("SceneRoomDateVideo")); },
                   "the call");
  // The second caller joins, and the call asks for a stamp by way of an answer.
  driver.WaitFor("Tile2");
  driver.WaitFor("ChoiceStamp11");
  driver.Seconds(0.5f);
  Shot("journey_veteran_video_call");
  Go("ChoiceStamp11");
  PlayUntil([] { return !Scenes::Find("SceneRoomDateVideo"); }, "the call's end");
  driver.WaitFor("Pin103");
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/select"), 2) << "the date's answer and the call's stamp";
  EXPECT_THAT(EndsReported(),
              testing::ElementsAre(ScenarioOf(kCorvashsDate), ScenarioOf(kVideoCall)));

  Go("Home");
  PlayUntil(&AtRestOnTheHome, "the home after the dates");
  EXPECT_THAT(ClearedOnTheServer(), testing::IsSupersetOf({kCorvashsDate, kVideoCall}));
}

}  // namespace
}  // namespace VeteranJourney
