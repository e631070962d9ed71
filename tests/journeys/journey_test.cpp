#include "tests/journeys/journey_test.h"

#include <gmock/gmock.h>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "home/system/home_system.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

using OrbisUtil::Scene::SceneManager;

bool JourneyTest::TapNow(const char* target) {
  constexpr float kTapPatienceSeconds = 0.5f;
  const float patience = std::exchange(driver.timeLimit, kTapPatienceSeconds);
  bool tapped = true;
  try {
    driver.Tap(target);
  } catch (const engine::DriverError&) {
    tapped = false;
  }
  driver.timeLimit = patience;
  return tapped;
}

bool JourneyTest::TapFirstOf(std::span<const char* const> targets) {
  for (const char* target : targets) {
    if (driver.IsTappable(target) && TapNow(target)) {
      taps_.emplace_back(target);
      return true;
    }
  }
  return false;
}

bool JourneyTest::AtRestOnTheHome() {
  using TAVRO::Common::Loading::LoadingManager;
  return SceneManager::IsLoaded(SceneId::SceneHomeNew) && TAVRO::Home::HomeSystem::Instance() &&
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

std::string JourneyTest::Situation(std::string_view goal) {
  constexpr size_t kTapsShown = 12;
  const auto from = taps_.end() - static_cast<std::ptrdiff_t>(std::min(taps_.size(), kTapsShown));
  return fmt::format(
      "{} was not reached; scene {}, input {}, last taps {}, requests {}; on screen:\n{}", goal,
      EnumName(SceneManager::CurrentSceneId()), EventSystemInstance::Enabled() ? "on" : "off",
      ::testing::PrintToString(std::vector(from, taps_.end())),
      ::testing::PrintToString(server.Names()), driver.Dump());
}
