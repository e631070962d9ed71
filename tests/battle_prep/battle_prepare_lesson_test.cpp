// The lessons that run over the preparation dialog on the way through the first run.
#include "core/scene/scene_manager.h"
#include "scenario/scene_adv.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using StartBattle = Net::Api::QuestStartBattle;
using OrbisUtil::Scene::SceneManager;

constexpr int kTeamEditStep = 12;
constexpr Vec2 kScreenMiddle{960, 540};

class PrepareLessonTest : public BattlePrepTest {
 protected:
  /// Taps the lesson on until the start button takes a tap; gives the number of taps.
  int TapThroughLesson() {
    int taps = 0;
    for (; taps < 40 && !driver.IsTappable("Page2/Start"); ++taps) {
      driver.TapAt(kScreenMiddle);
      driver.Seconds(0.6f);
    }
    return taps;
  }
};

TEST_F(PrepareLessonTest, TheFirstPreparationTurnsToTheTeamAndEndsOnTheStartButton) {
  Open(kFirstBattle, SampleAccount::AtStep(kTeamEditStep));
  driver.WaitFor("Message_Tutorial/Box");
  Shot("lesson_first_message");
  // Seventeen messages and one tap on the team.
  EXPECT_EQ(TapThroughLesson(), 18);
  EXPECT_EQ(OpenDialog()->CurrentState(), Dialog::State::Page2);
  Shot("lesson_start_button");

  server.ForgetReceived();
  driver.Tap("Page2/Start");
  driver.WaitUntil([&] { return server.Count(StartBattle::kPath) == 1; }, "the battle start");
  const auto body = server.LastBody<StartBattle>();
  EXPECT_EQ(body.part_id, kFirstBattle);
  EXPECT_EQ(body.tutorial_type, 1);
  EXPECT_EQ(body.tutorial_step, 13);
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneAdv; },
                   "part 4's story");
  // The test ends in the story, which would hand over to the quest map.
  TAVRO::Adv::SceneAdv::SetCurrentSetting(nullptr);
}

}  // namespace
