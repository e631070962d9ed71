// Random play in every scene, from a seed, for the frames TAVRO_MONKEY_FRAMES gives all the scenes
// together: the game must report no error, never keep input off for long, and not keep growing.
// A run that leaves its scene by chance may look around for a while, and is then taken back.
#include "tests/monkey/monkey_test.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/app_scene_manager.h"
#include "engine/host/application.h"
#include "engine/step/time.h"
#include "tests/monkey/growth_watch.h"
#include "tests/monkey/monkey.h"

namespace {

using OrbisUtil::Scene::SceneManager;

// For all the scenes together: short enough for every run of the tests under the sanitizers.
constexpr int kDefaultFrames = 10000;
constexpr unsigned kDefaultSeed = 1;
// Downloads, stories and calls may hold input for a while, but never this long.
constexpr int kLongestLockFrames = 60 * 60;
// How long play may stray from its scene before it is taken back.
constexpr int kLongestAwayFrames = 60 * 4;
// Steps of a second each, by the back key and the dialogs' buttons, towards the home before the
// game is started again instead; and after that start.
constexpr int kMostStepsHome = 20;
constexpr int kMostStepsHomeAfterStart = 240;
// A touch visit's way out, beside the journeys' buttons that lead on.
constexpr const char* kLeaveVisit = "IgnoreButton/Ignore";
// Where a reader taps a story or a visit on.
constexpr Vec2 kStoryTap{960, 620};
// A drag along the dock's list of apps, by about a row, and how many it takes at most.
constexpr float kDockRow = 220;
constexpr int kDockListDrags = 4;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

}  // namespace

void MonkeyTest::TapAppIcon(const std::string& icon) {
  if (driver.IsTappable(icon)) return Tap(icon);
  // Play may have moved the icon anywhere, or taken it off the pages: the dock's list of every
  // app holds it still, a row or two down perhaps.
  Tap("DockToggle");
  driver.WaitFor("DockListScroll");
  const std::string listed = "DockListApps/" + icon;
  for (int drag = 0; drag < 2 * kDockListDrags && !driver.IsTappable(listed); ++drag) {
    driver.Drag("DockListScroll", Vec2(0, drag < kDockListDrags ? kDockRow : -kDockRow));
    driver.Seconds(0.5f);
  }
  Tap(listed);
}

void MonkeyTest::OpenApp(const char* icon, SceneId scene) {
  TapAppIcon(icon);
  WaitForScene(scene);
}

void MonkeyTest::WaitForScene(SceneId scene) { WaitForApp(scene, EnumName(scene)); }

void MonkeyTest::TearDown() {
  // Play may end as an app opens, whose scene a player cannot pull away: the end goes home first,
  // as a player does.
  if (!HasFailure()) ReturnHome();
  std::vector<std::string> names;
  for (const SceneRun& run : SceneRuns())
    for (const SceneId scene : run.scenes) names.push_back(EnumName(scene));
  for (const std::string& name : names)
    if (Scenes::Find(name)) Scenes::Unload(name);
  LeaveApps({});
  VeteranJourneyTest::TearDown();
}

void MonkeyTest::Enter() {
  const SceneRun& run = GetParam();
  if (run.fromLaunch)
    Relaunch();
  else
    ReturnHome();
  if (run.icon) OpenApp(run.icon, run.scenes.front());
  if (run.enter) run.enter(*this);
}

bool MonkeyTest::EnterOrSay(std::string_view when) {
  if (Within(driver.timeLimit, [&] { Enter(); })) return true;
  // A way in that ends elsewhere shows the taps and requests that led there.
  ADD_FAILURE() << Situation("the way in") << "\n" << when;
  return false;
}

void MonkeyTest::ReturnHome() {
  if (StepHome(kMostStepsHome)) return;
  // Some states only a new start leaves; one that resumes a battle or a visit takes longer.
  Relaunch();
  ReachTitle();
  if (!StepHome(kMostStepsHomeAfterStart))
    FAIL() << Situation("the home") << "\nwaiting for " << HomePageWaitsFor();
}

bool MonkeyTest::StepHome(int steps) {
  for (int step = 0; step < steps && !engine::Application::isQuitting(); ++step) {
    if (AtTheHomePage()) return true;
    TakeAStepHome(step);
    driver.Seconds(1);
  }
  return !engine::Application::isQuitting() && AtTheHomePage();
}

void MonkeyTest::TakeAStepHome(int step) {
  using TAVRO::SceneHome::UI::HomeUI;
  const Target quitQuestion = ByText(TAVRO::Localize::LocalizeManager::Get("MODAL_QUIT_TEXT"));
  // The back key went one step too far.
  if (driver.IsVisible(quitQuestion)) return void(TapNow("Negative"));
  if (DeclineResume()) return;
  const auto ui = HomeUI::Instance();
  if (AtRestOnTheHome() && ui) {
    if (driver.IsVisible("DockListScroll")) return void(TapNow("DockToggle"));
    if (ui->CurrentState() != HomeUI::State::Page2)
      return void(TapNow(ui->CurrentState() == HomeUI::State::Page1 ? "PageRight" : "PageLeft"));
  }
  if (TapToGoOn() || (driver.IsTappable(kLeaveVisit) && TapNow(kLeaveVisit))) return;
  // A reader taps a story or a visit on, and the back key leaves the rest.
  driver.TapAt(kStoryTap);
  if (step % 2) driver.Back();
}

bool MonkeyTest::DeclineResume() {
  // Play stopped partway is offered again after a start; the way home turns it down for good.
  for (const char* answer : {"HOME_MODAL_BUTTON_NOT_REPLAY", "HOME_MODAL_BUTTON_DELETE"}) {
    const Target button = ByText(TAVRO::Localize::LocalizeManager::Get(answer));
    // The question just answered still shows its button for a frame as the next one opens over
    // it: a button gone by the tap is no answer.
    if (driver.IsTappable(button) && TapNow(button)) return true;
  }
  return false;
}

bool MonkeyTest::AtTheHomePage() { return HomePageWaitsFor().empty(); }

std::string MonkeyTest::HomePageWaitsFor() {
  using TAVRO::SceneHome::App::AppSceneManager;
  using TAVRO::SceneHome::UI::HomeUI;
  const auto ui = HomeUI::Instance();
  if (!AtRestOnTheHome() || !ui) return "the home at rest";
  // An app the play tapped a moment ago may still be opening, its splash fading in over a home
  // that takes taps: another app's icon tapped then opens nothing, and the first app comes up.
  if (AppSceneManager::IsLoading()) return "an app's opening";
  if (ui->CurrentState() != HomeUI::State::Page2) return "the middle page";
  if (ui->IsPlayingUIAnimation()) return "the pages' animations";
  if (TAVRO::SceneHome::UI::AppMenuManager::IsEditMode()) return "the end of editing";
  if (driver.IsVisible("DockListScroll")) return "the dock's list closed";
  if (!driver.IsTappable("PageRight")) return "the page button";
  if (!driver.IsTappable("HomeHeader/Counters/Option")) return "the options button";
  return {};
}

bool MonkeyTest::InRunScene() const {
  // The home stays loaded under the apps, and some scenes open over the one that led to them
  // without becoming the current one.
  return std::ranges::any_of(GetParam().scenes, [](SceneId scene) {
    return scene == SceneId::SceneHomeNew ? SceneManager::CurrentSceneId() == scene
                                          : SceneManager::IsLoaded(scene);
  });
}

bool MonkeyTest::UncoveredByAnotherApp() const {
  using TAVRO::SceneHome::App::AppSceneManager;
  const auto isRunScene = [](SceneId id) {
    return std::ranges::find(GetParam().scenes, id) != GetParam().scenes.end();
  };
  const auto top = AppSceneManager::LatestScene();
  if (!top || isRunScene(top->SceneID())) return true;
  // An app opened from the run's scene lies over it while the scene stays loaded beneath, and
  // what that app holds is not the scene's.
  return std::ranges::none_of(AppSceneManager::StackLoadSceneIDs(), isRunScene);
}

void MonkeyTest::Play(int frames, unsigned seed) {
  Monkey monkey(driver, seed);
  GrowthWatch growth;
  int lockedFor = 0;
  int awayFor = 0;
  int framesIn = 0;
  int returns = 0;
  for (int frame = 0; frame < frames;) {
    const int64_t before = Time::frameCount();
    monkey.Act();
    const int took = static_cast<int>(Time::frameCount() - before);
    frame += took;
    const auto where = [&] {
      return fmt::format("at frame {} in {}, after {}", frame,
                         EnumName(SceneManager::CurrentSceneId()), monkey.Recent());
    };
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << error << "\n" << where();
    if (engine::Application::isQuitting()) {
      // The player said yes to leaving the game: start it again, as a player would.
      ASSERT_TRUE(EnterOrSay(where()));
      lockedFor = awayFor = 0;
      ++returns;
      continue;
    }
    lockedFor = EventSystemInstance::Enabled() ? 0 : lockedFor + took;
    ASSERT_LT(lockedFor, kLongestLockFrames) << "input stays off " << where();
    if (InRunScene()) {
      awayFor = 0;
      framesIn += took;
      // The last action may run past the end: a stretch of a few frames proves nothing.
      if (!SceneManager::IsLoading() && EventSystemInstance::Enabled() && frame < frames &&
          UncoveredByAnotherApp())
        growth.Count(frame);
    } else if ((awayFor += took) >= kLongestAwayFrames) {
      ASSERT_TRUE(EnterOrSay(where()));
      lockedFor = awayFor = 0;
      ++returns;
    }
  }
  fmt::print("{}: {} frames, {} of them in its scene; taken back {} times\n", GetParam().name,
             frames, framesIn, returns);
  growth.Check();
}

TEST_P(MonkeyTest, RandomPlayLeavesNoErrorNoLastingLockAndNoGrowth) {
  const int frames = FromEnvironment("TAVRO_MONKEY_FRAMES", kDefaultFrames);
  const auto seed = static_cast<unsigned>(FromEnvironment("TAVRO_MONKEY_SEED", kDefaultSeed));
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  if (!GetParam().fromLaunch) ComeHome();
  ASSERT_TRUE(EnterOrSay("at the start"));
  ASSERT_TRUE(InRunScene()) << "the way in ends in " << EnumName(SceneManager::CurrentSceneId());
  Play(frames / static_cast<int>(SceneRuns().size()), seed);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, ::testing::ValuesIn(SceneRuns()),
                         [](const auto& info) { return info.param.name; });
