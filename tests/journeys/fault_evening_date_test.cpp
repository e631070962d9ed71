// The evening's room date under faults: Corvash's priced answer, paid for with Nocta.
#include <gmock/gmock.h>

#include "room_date/engine/date_random.h"
#include "room_date/room_date_reset.h"
#include "tests/journeys/fault_evening.h"

namespace FaultEvening {
namespace {

// The paid currency and what Corvash's rare answer costs of it (sample/room_date).
constexpr int kDateNocta = 1, kDateNoctaHeld = 100;
// Where the cast stand and what they say is drawn by lot: the same lot each run.
constexpr int kDateLot = 7;

class RoomDateFaultTest : public FaultEveningTest {
 protected:
  void TearDown() override {
    TAVRO::RoomDate::ResetRoomDates();
    FaultEveningTest::TearDown();
  }
  void AtTheTitle() override {
    // The test's restarts keep what the date scenes hand each other; the game's would not.
    TAVRO::RoomDate::ResetRoomDates();
    SetServerCount(kDateNocta, kDateNoctaHeld);
  }
  void Play() override {
    TAVRO::RoomDate::DateRandom::Seed(kDateLot);
    OpenApp("Icon_RoomDate");
    AwaitShown("Pin103");
    Pause(1);
    Press("Pin103");
    AwaitShown("DateChoice2");
    Pause(1);
    Press("DateChoice1");
    Await([this] { return server.Count("scenario/select") >= 1; }, "the answer sent");
    Settle();
    Press("AdvMenu/MenuToggle");
    Press("SkipButton");
    Await([this] { return server.Count("scenario/end") >= 1; }, "the date's end");
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"scenario/select", "scenario/end"}; }
  Ledger OnTheServer() override { return ItemsOnTheServer({kDateNocta}); }
  Ledger Shown() override { return ItemsShown({kDateNocta}); }
};

TEST_P(RoomDateFaultTest, ChargesThePricedAnswerOnce) { Run(); }
INSTANTIATE_TEST_SUITE_P(, RoomDateFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
