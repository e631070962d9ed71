// A new player who will not take the terms of the whole game plays its open test instead, by taps:
// the open test's own terms, its rules and play settings, a stage, the result and the
// questionnaire, whose answer goes to the result log; then the test period ends.
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "rhythm_game/main/main.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/rhythm_game_option.h"
#include "tests/support/game_test.h"
#include "title/open_test/modal_web_view_qn.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::RhythmGame::Main;
using ::testing::HasSubstr;

/// A stage of about ninety seconds, its result and the way there.
constexpr float kStageSeconds = 240;

class OpenTestJourneyTest : public GameTest {
 protected:
  static Ref<Main> Game() {
    const Ref<GameObject> scene = GameObject::Find("SceneRhythmGame");
    return scene ? scene->GetComponent<Main>() : nullptr;
  }

  void DeclineTheGamesTerms() {
    ReachTitle(SampleAccount::New());
    driver.Tap("GameStart");
    driver.Tap("Modal_TermsOfService/No");
    driver.Tap(ByText(LocalizeManager::Get("TITLE_MODAL_DISAGREE_BUTTON")));
    driver.WaitUntil([this] { return driver.IsTappable("Title/Buttons/Start"); },
                     "the open test's title");
  }

  void ChooseAndPlay(const char* difficulty, const char* tapAreas) {
    for (int page = 0; page < 3; ++page) driver.Tap("Next");
    driver.Tap(difficulty);
    driver.Tap(tapAreas);
    driver.Tap("Buttons/Start");
    driver.WaitUntil([] { return Game() && Game()->currentState() == Main::State::GameMain; },
                     "the stage");
  }

  void AnswerTheQuestionnaire(const std::string& answer) {
    driver.Tap("Questionnaire");
    driver.Tap(ByText(answer));
    while (!driver.IsTappable("SendRow/Send")) driver.Drag("PageScroll", {0, 400});
    driver.Tap("SendRow/Send");
  }
};

TEST_F(OpenTestJourneyTest, ADeclinedGamePlaysTheOpenTestToItsQuestionnaireUntilTheTestEnds) {
  driver.timeLimit = kStageSeconds;
  DeclineTheGamesTerms();
  driver.Tap("Title/Buttons/Start");
  driver.Tap("Modal_TermsOfService(Clone)/Card/Ok");
  ChooseAndPlay("Difficulty3", "TapType2");
  EXPECT_EQ(Game()->LoadedMusicScore()->name, "20220518_HARD中ボス");
  EXPECT_EQ(TAVRO::RhythmGame::RhythmGameOption::option().tapSettingForOpenTest, 1)
      << "the tap areas chosen";
  // The player's fingers are the game's own autoplay: every note struck on time.
  Game()->notesManager()->SetAutoPerformanceFlg(true);
  driver.WaitUntil([] { return static_cast<bool>(Game()->ShownResult()); }, "the result");
  driver.Tap("OK");
  driver.WaitFor("WindowSelect/Choices/Questionnaire");
  EXPECT_EQ(server.Count("test/postLog"), 1) << "the play's log went to the server";

  AnswerTheQuestionnaire("Just right");
  const Path log = TAVRO::Modal::Modal_WebView_QN::ResultLogPath();
  driver.WaitUntil([&] { return ReadFile(log).has_value(); }, "the answer in the log");
  EXPECT_THAT(*ReadFile(log), HasSubstr("\tdifficulty=right&again=&comment=\tPlayTime:"));
  EXPECT_THAT(*ReadFile(log), HasSubstr("\tDifficulty:HARD\t"));
  driver.Tap("Modal_WebView_QN/Card/Close");
  driver.WaitUntilGone("Modal_WebView_QN/Card/Close");

  // The test period is over: the window's buttons say so and stay where they are.
  server.Fail("test/getStatus", Fault::Status(TAVRO::Network::AppStatus::Maintenance),
              TestServer::kAlways);
  driver.Tap("WindowDifficulty");
  driver.WaitFor(ByText("The open test has ended."));
  driver.Tap(ByText("OK"));
  EXPECT_TRUE(driver.IsVisible("WindowSelect"));
  EXPECT_EQ(server.Count("test/getStatus"), 3) << "the start, the questionnaire and this";
}

}  // namespace
