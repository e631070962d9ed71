// The veteran's evening on a date: the date map from the home's app list, Corvash's room, and the
// priced answer paid for with Nocta, once.
#include <gmock/gmock.h>

#include "net/api/scenario.h"
#include "room_date/engine/date_random.h"
#include "room_date/room_date_reset.h"
#include "tests/journeys/veteran_journey.h"

namespace VeteranJourney {
namespace {

class VeteranDateJourneyTest : public VeteranJourneyTest {
 protected:
  // The paid currency and what Corvash's rare answer costs of it (sample/room_date).
  static constexpr int kNocta = 1, kRarePrice = 30, kNoctaHeld = 100;
  static constexpr int kLot = 7;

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

}  // namespace
}  // namespace VeteranJourney
