// The veteran's evening at the weekly quests: the meadow's order started from the map, its spell
// game traced by taps twice and then lost, the report and the result, back on the map a point down.
#include <gmock/gmock.h>

#include "data/quests/week_quest_map_data_manager.h"
#include "net/api/week_quest.h"
#include "tests/journeys/spell_taps.h"
#include "tests/journeys/veteran_journey.h"

namespace VeteranJourney {
namespace {

using SpellTaps::Scene;

class VeteranWeeklyJourneyTest : public VeteranJourneyTest {
 protected:
  static constexpr int kOrdersTraced = 2;

  void TearDown() override {
    LeaveApps({"SceneDailyQuest"});
    VeteranJourneyTest::TearDown();
  }

  static int WeekAp() {
    const auto map = TAVRO::Data::WeekQuestMapDataManager::Data();
    return map ? map->week_ap : -1;
  }
};

TEST_F(VeteranWeeklyJourneyTest, TheMeadowsSpellGameReportsTwoOrdersAndSpendsOnePoint) {
  ComeHome();
  OpenFromTheAppList("Icon_Weekquest");
  driver.WaitUntil(&SpellTaps::OnTheWeeklyMap, "the weekly map");
  WaitForNetwork();
  driver.Seconds(0.5f);
  const int pointsBefore = WeekAp();
  Go("Pin_meadow/Plate/Button");
  driver.WaitUntil(
      [] {
        return static_cast<bool>(Scene()->Map()->OpenOrder()) && EventSystemInstance::Enabled();
      },
      "the order dialog");
  driver.Seconds(0.5f);
  Go("OrderModal/Side/Start");
  driver.WaitUntil(&SpellTaps::GameStarted, "the spell game");
  driver.Frames(2);
  EXPECT_EQ(server.Count("weekQuest/start"), 1);

  for (int order = 0; order < kOrdersTraced; ++order) SpellTaps::TraceOrder(driver);
  Shot("journey_veteran_weekly_game");
  SpellTaps::LoseEveryLife(driver);
  driver.WaitUntil([this] { return server.Count("weekQuest/end") == 1; }, "the report");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::WeekQuestEnd>().success_count, kOrdersTraced);
  driver.Seconds(2.6f);
  driver.TapAt({960, 540});
  driver.WaitFor("Result/ToMap");
  driver.Seconds(1);
  Go("Result/ToMap");
  driver.WaitUntil(&SpellTaps::OnTheWeeklyMap, "the weekly map again");
  WaitForNetwork();
  EXPECT_EQ(WeekAp(), pointsBefore - 1);
  GoHome();
}

}  // namespace
}  // namespace VeteranJourney
