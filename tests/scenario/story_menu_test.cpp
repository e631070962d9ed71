#include "net/api/scenario.h"
#include "scenario/menu/log_view_controller.h"
#include "tests/scenario/story_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Adv::AutoPlayType;

constexpr std::string_view kFirstLine = "The tram rocks you gently";
constexpr std::string_view kSecondLine = "Last stop, miss";

bool Shows(const std::string& shown, std::string_view text) {
  return shown.find(text) != std::string::npos;
}

class AutoTest : public StoryTest {
 protected:
  /// The first line no longer waits: its window has closed for the next speaker.
  bool HasMovedOn() const {
    return !Box()->gameObject()->activeSelf() || !Shows(Shown(), kFirstLine);
  }
};

TEST_F(AutoTest, AutoGoesOnAfterASecondInNormalAndTypesFasterInFast) {
  const auto setting = Play("main_01_01");
  driver.Tap("Auto");
  EXPECT_EQ(Menu()->CurrentAutoPlayType, AutoPlayType::Normal);
  EXPECT_EQ(Box()->charsPerSecond, 30);
  WaitForPageEnd();
  driver.Seconds(0.9f);
  EXPECT_TRUE(Shows(Shown(), kFirstLine));
  EXPECT_TRUE(Box()->gameObject()->activeSelf());
  driver.Seconds(0.6f);
  EXPECT_TRUE(HasMovedOn());
  driver.WaitUntil([&] { return Shows(Shown(), kSecondLine); }, "the next line");
  Shot("story_auto_normal");

  driver.Tap("Auto");
  EXPECT_EQ(Menu()->CurrentAutoPlayType, AutoPlayType::Fast);
  EXPECT_EQ(Box()->charsPerSecond, 240);
  driver.Tap("Auto");
  EXPECT_EQ(Menu()->CurrentAutoPlayType, AutoPlayType::Off);
  EXPECT_EQ(Box()->charsPerSecond, 60);
  driver.Tap("Skip");
  WaitForEnd(setting);
}

TEST_F(AutoTest, TheBacklogHoldsTheAutoTimerAndListsTheLinesSoFar) {
  const auto setting = Play("main_01_01");
  driver.Tap("Auto");
  WaitForPageEnd();
  driver.Seconds(0.5f);
  driver.Tap("Log");
  driver.Seconds(3);
  EXPECT_TRUE(Shows(Shown(), kFirstLine));
  EXPECT_TRUE(setting->IsPause());
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("BacklogRow")); });
  Shot("story_backlog");
  driver.Tap("Backlog/Sheet/Close");
  EXPECT_FALSE(setting->IsPause());
  driver.Seconds(0.3f);
  EXPECT_TRUE(Shows(Shown(), kFirstLine));
  driver.Seconds(1.2f);
  EXPECT_TRUE(HasMovedOn());
  driver.Tap("Skip");
  WaitForEnd(setting);
}

TEST_F(StoryTest, SkipEndsTheStoryAndReportsNoParametersOrChoices) {
  const auto setting = Play("main_01_01", true);
  driver.Tap("Skip");
  WaitForEnd(setting);
  const auto end = server.LastBody<Api::ScenarioEnd>();
  EXPECT_EQ(end.is_skip, 1);
  EXPECT_TRUE(end.parameter.empty());
  EXPECT_TRUE(end.select.empty());
  EXPECT_FALSE(GameObject::Find("MessageBox"));
}

TEST_F(StoryTest, TheBackKeyEndsTheStoryAtTheNextRowAndStillReportsIt) {
  const auto setting = Play("main_01_01");
  driver.Back();
  WaitForEnd(setting);
  EXPECT_EQ(server.LastBody<Api::ScenarioEnd>().is_skip, 0);
}

}  // namespace
