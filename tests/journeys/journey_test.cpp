#include "tests/journeys/journey_test.h"

#include <gmock/gmock.h>

#include <optional>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/tutorials.h"
#include "engine/driver/screen_survey.h"
#include "engine/render/screen.h"
#include "home/system/home_system.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

using OrbisUtil::Scene::SceneManager;

namespace {

// What the player taps to go on: past the title and the dialogs, through the lines and answers.
constexpr const char* kTapsToGoOn[] = {
    "Positive",
    "GameStart",
    "Choices/List/Choice1",
    "InputForm/Texts/Rows/Answer1",
    "InputForm/Stamps/Rows/Answer1",
    "TapCatcher",
    // A call's lines, whose taps the call screen takes beside its own buttons.
    "Phone_Call_Root/TapLines",
    // What the home announces once the story's first chapter is over.
    "Modal_Umbracasv/Close",
    "Modal_Ranking/Close",
    "Modal_Banner/Close",
};

}  // namespace

bool JourneyTest::TapNow(const Target& target, float patienceSeconds) {
  return Within(patienceSeconds, [&] { driver.Tap(target); });
}

bool JourneyTest::Within(float patienceSeconds, const std::function<void()>& driving) {
  const float patience = std::exchange(driver.timeLimit, patienceSeconds);
  bool done = true;
  try {
    driving();
  } catch (const engine::DriverError&) {
    done = false;
  }
  driver.timeLimit = patience;
  return done;
}

bool JourneyTest::TapFirstOf(std::span<const char* const> targets) {
  // A look at the screen walks all of it, which costs more than the frame it looks at: one look
  // serves every target until a tap is tried, and the frames that the tap runs call for another.
  std::optional<engine::ScreenSurvey> screen;
  for (const char* target : targets) {
    if (!screen) screen.emplace();
    if (!screen->TapPoint(target)) continue;
    screen.reset();
    if (TapNow(target)) {
      taps_.emplace_back(target);
      return true;
    }
  }
  return false;
}

bool JourneyTest::AtRestOnTheHome() {
  using TAVRO::Common::Loading::LoadingManager;
  return SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
         TAVRO::SceneHome::HomeSystem::Instance() &&
         SceneManager::CurrentSceneId() == SceneId::SceneHomeNew &&
         !LoadingManager::IsViewSimple() &&
         std::ranges::none_of(TAVRO::Modal::ModalManager::ObjectList(),
                              [](const auto& dialog) { return bool(dialog); }) &&
         EventSystemInstance::Enabled();
}

void JourneyTest::BackToTheHome() {
  while (!SceneManager::IsLoaded(SceneId::SceneHomeNew) ||
         SceneManager::CurrentSceneId() != SceneId::SceneHomeNew) {
    driver.Back();
    driver.Seconds(1);
  }
}

void JourneyTest::Go(const Target& target, std::string name) {
  driver.Tap(target);
  taps_.push_back(std::move(name));
}

void JourneyTest::OpenFromTheAppList(const char* icon) {
  ShowAppList();
  ShowAppPageOf(icon);
  Go(icon);
}

void JourneyTest::OpenFromTheFolder(const char* folder, const std::string& app) {
  OpenFromTheAppList(folder);
  driver.WaitFor("EventList/Folder/Title");
  driver.Seconds(0.5f);
  // An app's picture sits above its name in the folder, 120 units up in the 1920x1080 layout.
  constexpr float kPictureAboveTheName = 120;
  const float scale = std::min(static_cast<float>(Screen::width()) / 1920.0f,
                               static_cast<float>(Screen::height()) / 1080.0f);
  driver.TapAt(driver.Locate(engine::ByText(app)) + Vec2(0, kPictureAboveTheName * scale));
  taps_.push_back(app);
}

void JourneyTest::WaitForApp(SceneId scene, std::string_view app) {
  driver.WaitUntil(
      [scene] {
        return SceneManager::IsLoaded(scene) && EventSystemInstance::Enabled() &&
               !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
      },
      std::string(app));
  WaitForNetwork();
  driver.Seconds(0.5f);
}

bool JourneyTest::TapToGoOn() { return TapFirstOf(kTapsToGoOn); }

void JourneyTest::PlayUntil(const std::function<bool()>& done, std::string_view goal) {
  for (int frame = 0; frame < kFramesForAStep; ++frame) {
    if (done()) return;
    if (!TapToGoOn()) driver.Frames();
  }
  FAIL() << Situation(goal);
}

void JourneyTest::PlayUntilQuiet(std::string_view goal) {
  constexpr int kQuietFrames = 60 * 10;
  int quiet = 0;
  for (int frame = 0; frame < kFramesForAStep; ++frame) {
    if (TapToGoOn()) {
      quiet = 0;
      continue;
    }
    driver.Frames();
    if (++quiet == kQuietFrames) return;
  }
  FAIL() << Situation(goal);
}

void JourneyTest::ComeHome(SampleAccount account, const std::function<void()>& atTheTitle) {
  ReachTitle(account);
  if (atTheTitle) {
    atTheTitle();
    // The title may have read the player's records before the change: the game starts again and
    // reads them after it.
    Relaunch();
    ReachTitle(account);
  }
  PlayUntil(&AtRestOnTheHome, "the home");
  WaitForNetwork();
}

void JourneyTest::GoHome() {
  BackToTheHome();
  PlayUntil(&AtRestOnTheHome, "the home");
}

void JourneyTest::ReadTheLesson() {
  constexpr int kMostCards = 10;
  constexpr const char* kRight = "Modal_Tutorial/Card/Right";
  constexpr const char* kClose = "Modal_Tutorial/Card/Close";
  driver.WaitFor("Modal_Tutorial/Card");
  // Each turn waits until the card takes a tap, on its arrow or, on the last card, its close
  // button, not for a fixed time after it came up or turned.
  for (int card = 0; card < kMostCards; ++card) {
    driver.WaitUntil([&] { return driver.IsTappable(kRight) || driver.IsTappable(kClose); },
                     "the lesson's card to take taps");
    if (!driver.IsTappable(kRight)) break;
    Go(kRight);
    driver.Seconds(0.3f);
  }
  Go(kClose);
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForNetwork();
}

int JourneyTest::ServerLessonStep(TAVRO::Network::TutorialType type) {
  int step = -1;
  OnServer([&](devserver::Call& call) {
    step = devserver::RowFor(call.Get<devserver::Tutorials>().list,
                             &devserver::Tutorials::Row::type, ToInt(type))
               .step;
  });
  return step;
}

namespace {

/// The last `count` of `all`: what led to a failure comes at the end.
std::vector<std::string> LastOf(const std::vector<std::string>& all, size_t count) {
  return {all.end() - static_cast<std::ptrdiff_t>(std::min(all.size(), count)), all.end()};
}

}  // namespace

std::string JourneyTest::Situation(std::string_view goal) {
  constexpr size_t kTapsShown = 12;
  constexpr size_t kRequestsShown = 24;
  return fmt::format(
      "{} was not reached; scene {}, input {}, last taps {}, last requests {}; on screen:\n{}",
      goal, EnumName(SceneManager::CurrentSceneId()), EventSystemInstance::Enabled() ? "on" : "off",
      ::testing::PrintToString(LastOf(taps_, kTapsShown)),
      ::testing::PrintToString(LastOf(server.Names(), kRequestsShown)), driver.Dump());
}
