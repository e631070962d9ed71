// The veteran's evening at the weekly quests: the meadow's order started from the map, its spell
// game traced by taps twice and then lost, the report and the result, back on the map a point down.
#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "devserver/operations/weekly_quest_state.h"
#include "net/api/week_quest.h"
#include "tests/journeys/veteran_journey.h"
#include "weekly_quest/entry.h"
#include "weekly_quest/game/minigame_main.h"
#include "weekly_quest/game/spell_text.h"
#include "weekly_quest/quest_select/quest_select_ui.h"

namespace VeteranJourney {
namespace {

using TAVRO::SceneWeekQuest::SceneWeekQuest;
using TAVRO::SceneWeekQuest::Game::MinigameMain;

class VeteranWeeklyJourneyTest : public VeteranJourneyTest {
 protected:
  static constexpr int kOrdersTraced = 2;

  void TearDown() override {
    LeaveApps({"SceneDailyQuest"});
    VeteranJourneyTest::TearDown();
  }

  static Ref<SceneWeekQuest> Scene() {
    const auto latest = TAVRO::SceneHome::App::AppSceneManager::LatestScene();
    return latest ? Ref<SceneWeekQuest>(latest->gameObject()->GetComponent<SceneWeekQuest>())
                  : nullptr;
  }
  static Ref<MinigameMain> Game() {
    const auto scene = Scene();
    return scene ? scene->Minigame() : nullptr;
  }
  static bool OnTheMap() {
    const auto scene = Scene();
    return scene && scene->Map() && scene->Map()->CurrentWeek() && !scene->Minigame() &&
           scene->Map()->gameObject()->activeInHierarchy() && EventSystemInstance::Enabled();
  }
  static int WeekAp() {
    const auto map = TAVRO::Data::WeekQuestMapDataManager::Data();
    return map ? map->week_ap : -1;
  }

  void TapSpell(int spell) {
    const auto circle = Game()->ShownCircleOf(spell);
    ASSERT_TRUE(circle) << "no circle shows spell " << spell;
    driver.TapAt(driver.Locate(circle->gameObject()->name));
    taps_.push_back(fmt::format("spell {}", spell));
    driver.Frames(2);
  }
  /// The running order's spells tapped in turn, until the next order or the end.
  void TraceOrder() {
    const auto order = Game()->Data().SpellOrders;
    const int done = Game()->Data().CurrentChallengeCount;
    for (const int spell : order) TapSpell(spell);
    driver.WaitUntil([done] { return !Game() || Game()->Data().CurrentChallengeCount > done; },
                     "the order to complete");
    driver.Frames(2);
  }
  /// Wrong spells, each miss waited out, until the lives are gone.
  void LoseEveryLife() {
    while (Game() && Game()->Data().CurrentLife > 0) {
      const auto& data = Game()->Data();
      const int lives = data.CurrentLife;
      const auto wrong = std::ranges::find_if(data.CircleSpells, [&](int spell) {
        return spell != data.SpellOrders[data.CurrentSpellOrder];
      });
      ASSERT_NE(wrong, data.CircleSpells.end());
      TapSpell(*wrong);
      driver.WaitUntil([lives] { return !Game() || Game()->Data().CurrentLife < lives; }, "a miss");
      driver.Seconds(1);
    }
  }
};

TEST_F(VeteranWeeklyJourneyTest, TheMeadowsSpellGameReportsTwoOrdersAndSpendsOnePoint) {
  ComeHome();
  OpenFromTheAppList("Icon_Weekquest");
  driver.WaitUntil(&OnTheMap, "the weekly map");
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
  driver.WaitUntil(
      [] {
        return Game() && Game()->HasData() && Game()->Data().IsStarted &&
               EventSystemInstance::Enabled();
      },
      "the spell game");
  driver.Frames(2);
  EXPECT_EQ(server.Count("weekQuest/start"), 1);

  for (int order = 0; order < kOrdersTraced; ++order) TraceOrder();
  Shot("journey_veteran_weekly_game");
  LoseEveryLife();
  driver.WaitUntil([this] { return server.Count("weekQuest/end") == 1; }, "the report");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::WeekQuestEnd>().success_count, kOrdersTraced);
  driver.Seconds(2.6f);
  driver.TapAt({960, 540});
  driver.WaitFor("Result/ToMap");
  driver.Seconds(1);
  Go("Result/ToMap");
  driver.WaitUntil(&OnTheMap, "the weekly map again");
  WaitForNetwork();
  EXPECT_EQ(WeekAp(), pointsBefore - 1);
  GoHome();
}

}  // namespace
}  // namespace VeteranJourney
