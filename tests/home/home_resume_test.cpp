/*
 * Enters the home with an interrupted play saved on the dev server and follows both answers to the
 * offer to replay it. A ResumeCase holds what differs between the kinds of play, so one test body
 * serves them all: interrupt writes the save, and the other fields say which texts, operation and
 * app to expect. Deleting the play sends its retire operation and goes on to the home, while
 * replaying opens the app and sends no retire. The save is written at the title, before GameStart
 * is tapped.
 */
#include "devserver/player/play_saves.h"
#include "events/entry.h"
#include "net/api/suggestion.h"
#include "net/api/week_quest.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Localize::LocalizeManager;

/// An interrupted play of each kind the home offers after the quest part.
struct ResumeCase {
  // Becomes part of the screenshot names and of the generated test names, so it must be unique
  // within a suite and hold only letters, digits and underscores.
  const char* name;
  // A plain function pointer, so the lambdas given here cannot capture anything and work only on
  // the saves passed to them.
  void (*interrupt)(devserver::PlaySaves&);
  // found and warning are text keys that go through Text(), while retire is the name of a server
  // operation and is counted as it stands.
  const char* found;
  const char* warning;
  const char* retire;
  /// The app the replay leads to.
  const char* app;
};

class HomeResumeTest : public HomeTest, public ::testing::WithParamInterface<ResumeCase> {
 protected:
  static Target Text(const char* key) { return ByText(LocalizeManager::Get(key)); }
};

TEST_P(HomeResumeTest, NotReplayingThenDeletingSendsTheRetireAndTheHomeGoesOn) {
  const ResumeCase& kind = GetParam();
  ReachTitle();
  OnServer([&](devserver::Call& call) { kind.interrupt(call.Get<devserver::PlaySaves>()); });
  driver.Tap("GameStart");
  driver.WaitFor(Text(kind.found));
  driver.Seconds(0.5f);
  Shot(std::string("home_resume_") + kind.name);
  // Declining the replay does not delete anything yet: it leads to a warning, and the retire is
  // expected only after the second tap.
  driver.Tap(Text("HOME_MODAL_BUTTON_NOT_REPLAY"));
  driver.WaitFor(Text(kind.warning));
  driver.Tap(Text("HOME_MODAL_BUTTON_DELETE"));
  WaitForHome();
  EXPECT_EQ(server.Count(kind.retire), 1);
  // Answered by taps, the dialogs leave the back key to the rule of the loading overlay: a press
  // under one, as while an app loads, does not reach the home's question.
  WaitForSilence();
  const auto quit = Text("MODAL_QUIT_TEXT");
  // The same key press is tried twice. Under the overlay, ten frames give the quit question time
  // to appear if the press got through. With the overlay gone the press does open it, which shows
  // that the overlay was what held the first one back.
  LoadingManager::SetSimpleLoading(true, false, false, false);
  driver.Back();
  driver.Frames(10);
  EXPECT_FALSE(driver.IsVisible(quit)) << "the press went through the overlay";
  LoadingManager::SetSimpleLoading(false, false, false, false);
  driver.Back();
  driver.WaitFor(quit);
  driver.Tap(Text("MODAL_QUIT_NO"));
  driver.WaitUntilGone(quit);
  OnServer([&](devserver::Call& call) {
    const auto& saves = call.Get<devserver::PlaySaves>();
    // Both saves are checked for either kind of play. The values are the ones for nothing saved,
    // against the status 1 or quest id 3 that the cases write.
    EXPECT_EQ(saves.suggestion.suggestion_status, -1) << "no visit left";
    EXPECT_EQ(saves.weekQuest.week_quest_id, 0) << "no weekly quest left";
  });
  Relaunch();
  ReachHome();
  EXPECT_FALSE(driver.IsVisible(Text(kind.found))) << "nothing is offered twice";
}

// Kept as a named constant because both suites below take it; the skinship case is written in
// place, as only the first suite uses it.
const ResumeCase kWeekQuest{"weekquest",
                            [](devserver::PlaySaves& saves) { saves.weekQuest.week_quest_id = 3; },
                            "HOME_FOUND_WEEKQUEST_SAVE_DATA",
                            "HOME_WARNING_DELETE_WEEKQUEST_SAVE_DATA",
                            "weekQuest/retire",
                            "HOME_APP_WEEKQUEST"};

/// A replayed touch visit plays its scene; tests/touch follows it.
class HomeResumeReplayTest : public HomeResumeTest {};

TEST_P(HomeResumeReplayTest, ReplayingLeavesTheHomeForTheAppOfWhatWasInterrupted) {
  const ResumeCase& kind = GetParam();
  ReachTitle();
  OnServer([&](devserver::Call& call) { kind.interrupt(call.Get<devserver::PlaySaves>()); });
  driver.Tap("GameStart");
  driver.WaitFor(Text(kind.found));
  driver.Tap(Text("HOME_MODAL_BUTTON_REPLAY"));
  // The app takes the play over (tests/weekly_quest follows the resumed game).
  driver.WaitUntil(
      [&] {
        // There may be no app scene yet while the home is being left, so the pointer is tested
        // before its label is compared.
        const auto app = TAVRO::SceneHome::App::AppSceneManager::LatestScene();
        return app && app->LocalizeLabel() == kind.app;
      },
      "the app of the interrupted play");
  driver.Seconds(0.4f);
  Shot(std::string("home_resumed_") + kind.name);
  EXPECT_FALSE(driver.IsVisible("LockScreen/LockTime")) << "a resumed play skips the lock screen";
  EXPECT_EQ(server.Count(kind.retire), 0) << "nothing was abandoned";
}

INSTANTIATE_TEST_SUITE_P(Kinds, HomeResumeTest,
                         ::testing::Values(ResumeCase{"skinship",
                                                      [](devserver::PlaySaves& saves) {
                                                        saves.suggestion.id = 101;
                                                        saves.suggestion.suggestion_status = 1;
                                                      },
                                                      "HOME_FOUND_SKINSHIP_SAVE_DATA",
                                                      "HOME_WARNING_DELETE_SKINSHIP_SAVE_DATA",
                                                      "suggestion/retire", "HOME_TOUCH_VISIT"},
                                           kWeekQuest),
                         [](const auto& info) { return std::string(info.param.name); });

// The derived fixture is a suite of its own and needs its own values; those given to
// HomeResumeTest do not carry over, which keeps skinship out of the replay test.
INSTANTIATE_TEST_SUITE_P(Kinds, HomeResumeReplayTest, ::testing::Values(kWeekQuest),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
