/*
 * Plays the rhythm game scene through its own buttons and checks that a pause stops all that moves
 * with the play and that resuming sets it going again in step with the music. The pause tests
 * share a practice play already under way, and wait on conditions between taps because windows and
 * countdowns take frames to finish. Further tests cover leaving a paused play, a pause forced from
 * code, and dialogs built alone from markup, whose answers come back through callbacks.
 */
#include <gmock/gmock.h>

#include <optional>

#include "core/input/event_system_instance.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/cue_sheet.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/text/text.h"
#include "rhythm_game/rhythm_game_option.h"
#include "rhythm_game/ui/modal_battle_revival.h"
#include "rhythm_game/ui/play_widgets.h"
#include "rhythm_game/ui/retry_ui.h"
#include "tests/rhythm_game/rhythm_game_test.h"

namespace {

using TAVRO::RhythmGame::Main;
using TAVRO::RhythmGame::RhythmGameOption;
using TAVRO::RhythmGame::UI::ModalBattleRevival;
using TAVRO::RhythmGame::UI::PauseUI;
using TAVRO::RhythmGame::UI::RetryUI;

constexpr int kNormalMiddleBoss = 4;

Ref<PauseUI> Pause() { return GameObject::Find("Pause")->GetComponent<PauseUI>(); }

/// How fast the hit marks' pulse runs: 1 with the play, 0 while it stands.
std::vector<float> HitMarkSpeeds() {
  // The pulse must count as playing even while the game is paused: a pause sets the speed of its
  // states to 0 instead of stopping the clip, so it can go on from the same point.
  std::vector<float> speeds;
  for (const char* name : {"HitTop", "HitBottom"}) {
    const Ref<engine::Animation> pulse = GameObject::Find(name)->GetComponent<engine::Animation>();
    EXPECT_TRUE(pulse->isPlaying()) << name << " pulses";
    for (const auto& state : pulse->states()) speeds.push_back(state->speed);
  }
  return speeds;
}

/// The backdrop's motes, which drift with the play.
bool MotesDrift() {
  const Ref<engine::ParticleSystem> motes =
      GameObject::Find("Motes")->GetComponent<engine::ParticleSystem>();
  // Both flags are asked, so a stopped system and a paused one alike count as standing still.
  return motes->isPlaying() && !motes->isPaused();
}

// Starts each test three seconds after the launch of a practice stage, so there is a running play
// to pause.
class PauseTest : public RhythmGameTest {
 protected:
  void SetUp() override {
    RhythmGameTest::SetUp();
    LaunchPractice(kNormalMiddleBoss);
    driver.Seconds(3);
  }
  void OpenPause() {
    driver.Tap("PauseButton");
    driver.WaitUntil([] { return Pause()->IsOpen(); }, "the pause window");
  }
};

TEST_F(PauseTest, TheWindowShowsTheSecondsLeftAndTheCountdownLeadsBackInStep) {
  const Ref<Main> game = Game();
  const Ref<Animator> view = GameObject::Find("RhythmCanvas")->GetComponent<Animator>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->GetCurrentStateInfo(0).IsName("zoom_in")) << "the view settled in at the start";
  // A normalized time of 1 or more means the clip has played through once.
  EXPECT_GE(view->GetCurrentStateInfo(0).normalizedTime, 1);
  EXPECT_THAT(HitMarkSpeeds(), testing::Each(1.0f));
  EXPECT_TRUE(MotesDrift());
  OpenPause();
  EXPECT_EQ(view->speed, 0) << "the view stands with the play";
  EXPECT_THAT(HitMarkSpeeds(), testing::Each(0.0f)) << "the hit marks stand with the play";
  EXPECT_FALSE(MotesDrift()) << "and so do the backdrop's motes";
  driver.Seconds(0.5f);
  Shot("rhythm_pause");
  EXPECT_TRUE(game->isPause());
  // Both times are in milliseconds and the division drops the rest, so 59999 ms left would read as
  // 59 seconds.
  const int64_t left = game->bgmPlayInfo().GetLength() - game->bgmPlayInfo().GetTime();
  EXPECT_EQ(Find<Text>("Remain")->text, Format("残り{0}秒", left / 1000));
  const float clock = game->elapsedTime();
  driver.Seconds(1);
  EXPECT_EQ(game->elapsedTime(), clock) << "the clock stands while paused";

  driver.Tap("Resume");
  driver.WaitUntil([] { return GameObject::Find("CountDown") != nullptr; }, "the countdown");
  // This tap falls inside the countdown, while the play is still paused. It has to bring the
  // window back and drop the countdown, which would otherwise run out and resume the play behind
  // the open window.
  driver.Tap("PauseButton");
  driver.WaitUntil([] { return Pause()->IsOpen(); }, "the window again");
  EXPECT_FALSE(GameObject::Find("CountDown")) << "a pause in the countdown cancels it";
  EXPECT_TRUE(game->isPause());

  driver.Tap("Resume");
  driver.WaitUntil([&] { return !game->isPause(); }, "the play to go on");
  // The clock may move on a little before the wait notices the resume, hence a tolerance here
  // where the paused clock was compared exactly.
  EXPECT_NEAR(game->elapsedTime(), clock, 0.05f) << "it goes on where it stopped";
  EXPECT_EQ(view->speed, 1);
  EXPECT_THAT(HitMarkSpeeds(), testing::Each(1.0f));
  EXPECT_TRUE(MotesDrift());
  driver.Seconds(1);
  // A second of play after the resume would bring out a clock and music that went on from
  // different places.
  EXPECT_NEAR(game->elapsedTime(), static_cast<float>(game->bgmPlayInfo().GetTime()) * 0.001f,
              0.05f)
      << "in step with the music";
}

TEST_F(PauseTest, GoingToTheBackgroundPausesOnceAndAnOpenWindowStays) {
  const Ref<Main> game = Game();
  engine::Lifecycle::NotifyPause(true);
  driver.WaitUntil([] { return Pause()->IsOpen(); }, "the pause window");
  engine::Lifecycle::NotifyPause(false);
  // The second notice arrives with the window already open. If it worked as a toggle the window
  // would close, and the 30 frames that follow give such a closing time to show.
  engine::Lifecycle::NotifyPause(true);
  driver.Frames(30);
  EXPECT_TRUE(Pause()->IsOpen()) << "the open window does not close";
  EXPECT_TRUE(game->isPause());
}

TEST_F(PauseTest, RetiringPostsNothingAndOpensTheMenuOnTheChoice) {
  OpenPause();
  driver.Tap("Retire");
  driver.WaitUntil([] { return EndMenuShows(Main::E_Display::DifficultySelect); }, "the end menu");
  EXPECT_EQ(Game()->currentState(), Main::State::GameRetire);
  EXPECT_TRUE(driver.IsVisible("DifficultySelect"));
  EXPECT_FALSE(driver.IsVisible("WindowSelect"));
  // Counted once the end menu is up, so a post made on the way there would be included.
  EXPECT_EQ(server.Count("test/postLog"), 0);
  Shot("rhythm_practice_menu");
}

// The markup wires up the widget's parts by id and names no blur. Some labels share one Text,
// since only opening and closing matter here.
TEST_F(RhythmGameTest, APauseWindowWithoutABlurOpensAndClosesWithoutOne) {
  const Ref<PauseUI> pause = ShowXml(R"(<Panel name="PauseWithoutBlur" anchor="fill">
      <PauseUI m_window="#window" m_animation="#dialog" m_titleLabel="#title"
               m_contentLabel="#content" m_remainTimeLabel="#remain" m_bootButton="#boot"
               m_retireButton="#retire" m_resumeButton="#resume" m_retireButtonLabel="#title"
               m_resumeButtonLabel="#title"/>
      <Panel size="96 96"><ButtonExtention id="boot"/></Panel>
      <Panel id="window" anchor="fill">
        <Panel id="dialog" size="980 560" clips="pop:Wid_In,Wid_Out">
          <Text id="title" size="400 80"/>
          <Text id="content" size="400 80"/>
          <Text id="remain" size="400 80"/>
          <Panel size="200 80"><ButtonExtention id="retire"/></Panel>
          <Panel size="200 80"><ButtonExtention id="resume"/></Panel>
        </Panel>
      </Panel>
    </Panel>)")
                                 ->GetComponent<PauseUI>();
  ASSERT_TRUE(pause);
  // Stays empty until the callback runs, which tells "not closed yet" from the answer false that
  // closing without retiring gives.
  std::optional<bool> retired;
  pause->Open(59999, {pause, [&retired](bool exit) { retired = exit; }});
  EXPECT_TRUE(pause->IsOpen());
  pause->Close();
  driver.WaitUntil([&] { return retired.has_value(); }, "the window to close");
  EXPECT_FALSE(*retired);
  EXPECT_FALSE(pause->IsOpen());
}

// Left while its window holds the play still, for the quest map (a bare scene here).
TEST_F(PauseTest, LeavingAPausedPlayLeavesNothingOfItBehind) {
  // The name is read while the play still exists, because it is needed again after the scene has
  // gone. The checks before leaving show that the settings really differ from those expected
  // afterwards.
  const auto sheet = RhythmGameOption::MusicSheetName(Game()->LoadedMusicScore()->soundID);
  ASSERT_TRUE(sheet);
  ASSERT_TRUE(CueSheet::Find(*sheet)) << "the song's sheet is loaded for the play";
  EXPECT_EQ(Screen::targetFrameRate(), Main::TargetFrameRate);
  EXPECT_TRUE(Input::multiTouchEnabled());
  OpenPause();
  Scenes::Load("SceneQuest");
  driver.WaitUntil([] { return !Scenes::Find("SceneRhythmGame"); }, "the play to be gone");
  EXPECT_EQ(Screen::targetFrameRate(), Main::DefaultFrameRate);
  // Time scale, frame rate and multi-touch are static settings that outlive the scene, so a play
  // left in mid-pause has to put them back itself.
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_FALSE(CueSheet::Find(*sheet));
  EXPECT_TRUE(EventSystemInstance::Enabled()) << "no input lock is left";
}

}  // namespace

namespace {

TEST_F(PauseTest, AForcedPauseStandsThePlayStillWithoutTheWindowAndItsUndoingGoesOn) {
  const Ref<Main> game = Game();
  ASSERT_TRUE(game->ForcePause());
  EXPECT_TRUE(game->isPause());
  EXPECT_FALSE(Pause()->IsOpen());
  const Ref<Animation> drift = Find<Animation>("Drift");
  ASSERT_TRUE(drift) << "the stage's backdrop";
  EXPECT_EQ(drift->State("Stage_Drift")->speed, 0) << "stands still with the play";
  const float clock = game->elapsedTime();
  driver.Seconds(1);
  EXPECT_EQ(game->elapsedTime(), clock);
  // Takes effect at once: the next check runs without a frame in between, so no countdown leads
  // back in as it does after the window.
  game->ForceResume();
  EXPECT_FALSE(game->isPause());
  EXPECT_EQ(drift->State("Stage_Drift")->speed, 1);
  driver.Seconds(1);
  EXPECT_GT(game->elapsedTime(), clock);
}

}  // namespace

// A second Initialize with null must leave the first callback in place. Were it cleared, the taps
// below would add nothing to the answers.
TEST_F(RhythmGameTest, TheRetryQuestionKeepsItsAnswersWhenSetUpWithoutOne) {
  const Ref<RetryUI> retry =
      ShowXml(R"(<Include src="RhythmGame/Retry"/>)")->GetComponent<RetryUI>();
  ASSERT_TRUE(retry);
  std::vector<bool> answers;
  retry->Initialize({retry, [&answers](bool yes) { answers.push_back(yes); }});
  // The game over sets the widget up again with no question to ask.
  retry->Initialize(nullptr);
  retry->PlayFadeModal(true);
  driver.WaitUntil([&] { return !retry->IsPlayingModalAnimation(); }, "the question");
  // Both buttons are tapped in the same showing, and each must answer exactly once, in the order
  // of the taps.
  driver.Tap("Yes");
  driver.Tap("No");
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(RhythmGameTest, TheRevivalDialogKeepsItsAnswersWhenSetUpWithoutOne) {
  const Ref<ModalBattleRevival> revival =
      ShowXml(R"(<Include src="RhythmGame/Revival"/>)")->GetComponent<ModalBattleRevival>();
  ASSERT_TRUE(revival);
  std::vector<bool> answers;
  revival->Initialize({revival, [&answers](bool ok) { answers.push_back(ok); }});
  revival->Initialize(nullptr);
  revival->Enter();
  const Ref<Animation> dialog = Find<Animation>("Dialog");
  // The taps wait until the dialog's entrance has played.
  driver.WaitUntil([&] { return !dialog->isPlaying(); }, "the dialog");
  driver.Tap("Ok");
  driver.Tap("Cancel");
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}
