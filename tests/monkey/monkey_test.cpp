// Random play: taps, drags, back keys and pauses, from a seed, for as long as TAVRO_MONKEY_FRAMES
// says. The game must report no error, never keep input off for long, and not keep growing.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "engine/host/application.h"
#include "tests/support/game_test.h"

namespace {

constexpr int kDefaultFrames = 4000;
constexpr unsigned kDefaultSeed = 1;
constexpr float kScreenWidth = 1920;
constexpr float kScreenHeight = 1080;
// Downloads, stories and calls may hold input for a while, but never this long.
constexpr int kLongestLockFrames = 60 * 60;
// Live objects are compared between stretches of this many frames, by their fewest, so that a
// screen open at one moment does not count as growth.
constexpr int kStretchFrames = 1000;
constexpr double kAllowedGrowth = 1.5;
constexpr size_t kAllowedExtraObjects = 2000;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

class Monkey {
 public:
  Monkey(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

  // One action; it gives the frames it took.
  int Act() {
    const int roll = Between(0, 99);
    if (roll < 70) {
      driver_.TapAt(Anywhere());
      return 1;
    }
    if (roll < 80) {
      driver_.Press(Anywhere());
      driver_.MoveTo(Anywhere(), 0.3f);
      driver_.Release();
      return 20;
    }
    if (roll < 86) {
      driver_.Back();
      return 1;
    }
    const int frames = Between(1, 90);
    driver_.Frames(frames);
    return frames;
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  Vec2 Anywhere() {
    return Vec2(std::uniform_real_distribution<float>(0, kScreenWidth)(random_),
                std::uniform_real_distribution<float>(0, kScreenHeight)(random_));
  }

  Driver& driver_;
  std::mt19937 random_;
};

class MonkeyTest : public GameTest {};

TEST_F(MonkeyTest, RandomPlayLeavesNoErrorNoLastingLockAndNoGrowth) {
  const int frames = FromEnvironment("TAVRO_MONKEY_FRAMES", kDefaultFrames);
  const auto seed = static_cast<unsigned>(FromEnvironment("TAVRO_MONKEY_SEED", kDefaultSeed));
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  Launch(SampleAccount::Veteran());
  Monkey monkey(driver, seed);

  std::set<SceneId> visited;
  // The stretch and the fewest live objects in it.
  std::vector<std::pair<size_t, size_t>> fewestByStretch;
  int lockedFor = 0;
  for (int frame = 0; frame < frames;) {
    const int took = monkey.Act();
    if (engine::Application::isQuitting()) {
      // The player said yes to leaving the game: start it again, as a player would.
      Relaunch();
      Launch(SampleAccount::Veteran());
    }
    lockedFor = EventSystemInstance::Enabled() ? 0 : lockedFor + took;
    ASSERT_LT(lockedFor, kLongestLockFrames) << "input has been off since frame " << frame;
    const size_t stretch = static_cast<size_t>(frame / kStretchFrames);
    // Counts are taken on the home at rest, the screen that play keeps coming back to, since
    // a story or an app holds far fewer or far more objects than it. Built-in resources are
    // loaded once and kept, so each feature's first visit adds its templates for good: only what
    // the game holds beside them can grow.
    if (OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneHomeNew &&
        !OrbisUtil::Scene::SceneManager::IsLoading()) {
      const size_t live = Object::LiveCount() - Resources::HeldObjectCount();
      if (fewestByStretch.empty() || fewestByStretch.back().first != stretch)
        fewestByStretch.push_back({stretch, live});
      fewestByStretch.back().second = std::min(fewestByStretch.back().second, live);
    }
    visited.insert(OrbisUtil::Scene::SceneManager::CurrentSceneId());
    frame += took;
  }
  // A monkey that never got past the title proves nothing.
  EXPECT_TRUE(visited.contains(SceneId::SceneHomeNew));
  if (fewestByStretch.size() >= 3) {
    // The first stretch still loads the home. The home at rest holds more or fewer objects by
    // what it shows, so the last stretch is held against the most that any earlier one kept.
    size_t mostKept = 0;
    for (size_t i = 1; i + 1 < fewestByStretch.size(); ++i)
      mostKept = std::max(mostKept, fewestByStretch[i].second);
    EXPECT_LE(fewestByStretch.back().second, mostKept * kAllowedGrowth + kAllowedExtraObjects)
        << ::testing::PrintToString(fewestByStretch);
  }
}

}  // namespace
