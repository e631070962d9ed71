#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "devserver/player/tutorials.h"
#include "net/api/system.h"
#include "tests/home/home_test.h"
#include "title/tutorial/tutorial_step.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Tutorial::TutorialStep;

class HomeLessonTest : public HomeTest {
 protected:
  static Target Message(const char* key) { return ByText(LocalizeManager::Get(key)); }

  /// The lesson's messages, each turned by a tap anywhere.
  void ReadMessages(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      driver.WaitFor(Message(key));
      driver.Seconds(0.4f);
      driver.TapAt({960, 540});
      driver.WaitUntilGone(Message(key));
    }
  }
};

TEST_F(HomeLessonTest, TheFirstLessonPointsAtThePhoneAndEndsWithItsTap) {
  TapTitle(SampleAccount::AtStep(ToInt(TutorialStep::Home1)));
  ReadMessages({"TUTORIAL_MESSAGE_23_07_0", "TUTORIAL_MESSAGE_23_07_1"});
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  Shot("home_lesson_phone");
  EXPECT_FALSE(driver.IsTappable("Icon_Quest")) << "only the lesson's icon takes taps";
  driver.Tap("Icon_Phone");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::ScenePhone); }, "the phone");
  EXPECT_FALSE(driver.IsVisible("Arrow_Tutorial"));
}

TEST_F(HomeLessonTest, AnIconThatCannotOpenStillEndsTheLessonAndLeavesTheHomeUsable) {
  TapTitle(SampleAccount::AtStep(ToInt(TutorialStep::Home3)));
  ReadMessages({"TUTORIAL_MESSAGE_23_14_1"});
  driver.WaitFor("Arrow_Tutorial");
  driver.Seconds(0.5f);
  driver.Tap("Icon_Quest");
  driver.WaitUntilGone("Arrow_Tutorial");
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::SystemStepTutorial>().tutorial_step,
            ToInt(TutorialStep::Quest1));
  EXPECT_TRUE(driver.IsTappable("Icon_Gacha")) << "the home is free again";
}

}  // namespace

namespace {

class HomeLessonFromQuestTest : public HomeLessonTest {};

TEST_F(HomeLessonFromQuestTest, BackFromTheQuestLessonTheHomeRepeatsItsWordAndCountsTheLessonDone) {
  ReachTitle();
  OnServer([](devserver::Call& call) {
    using Row = devserver::Tutorials::Row;
    auto& tutorials = call.Get<devserver::Tutorials>().list;
    devserver::RowFor(tutorials, &Row::type, ToInt(TAVRO::Network::TutorialType::Home)).step =
        ToInt(TutorialStep::EndIntroTutorial_Home_FromQuest);
  });
  Relaunch();
  TapTitle();
  ReadMessages({"TUTORIAL_MESSAGE_23_14_0"});
  WaitForHome();
  WaitForNetwork();
  const auto body = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(body.tutorial_type, ToInt(TAVRO::Network::TutorialType::Home));
  EXPECT_EQ(body.tutorial_step, ToInt(TutorialStep::EndIntroTutorial));
  EXPECT_FALSE(driver.IsVisible("Modal_Tutorial")) << "no picture pages this time";
}

}  // namespace
