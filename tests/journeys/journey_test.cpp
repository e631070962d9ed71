#include "tests/journeys/journey_test.h"

#include <gmock/gmock.h>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"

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

std::string JourneyTest::Situation(std::string_view goal) {
  constexpr size_t kTapsShown = 12;
  const auto from = taps_.end() - static_cast<std::ptrdiff_t>(std::min(taps_.size(), kTapsShown));
  return fmt::format(
      "{} was not reached; scene {}, input {}, last taps {}, requests {}; on screen:\n{}", goal,
      EnumName(OrbisUtil::Scene::SceneManager::CurrentSceneId()),
      EventSystemInstance::Enabled() ? "on" : "off",
      ::testing::PrintToString(std::vector(from, taps_.end())),
      ::testing::PrintToString(server.Names()), driver.Dump());
}
