// The first run's visit: a swipe lesson, an item lesson, the counter, and the bond gauge.
#include "tests/touch/touch_tutorial_test.h"

#include "data/tutorial/tutorial_manager.h"
#include "engine/render/camera.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;
using TutorialType = TAVRO::Network::TutorialType;

// Plays the first run's visit past its swipe lesson in two ways. Opened over the home with no Moon
// Bun to give, it must accept a plain tap where the item lesson would stand. Opened from the
// guided battle with one Moon Bun, it goes through every lesson to the end, and the reports the
// server received are then compared with the actions played.
TEST_F(TouchTutorialTest, WithNothingToGiveTheItemLessonLetsTheActionBeFree) {
  PassTheSwipeLesson(0);
  WaitForState(SequenceType::MAIN);
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
  const auto touches = Touches();
  ASSERT_EQ(touches.size(), 2u) << "the second action is taken without an item";
  EXPECT_EQ(touches[1].input_type, 0);
}

// Holds one Moon Bun, so the item lesson can be played as taught, and starts from the battle, so
// the way out must pass the battle scene and end at the home.
TEST_F(TouchTutorialTest, TheBattlesLessonsTeachASwipeAnItemAndTheCounterThenTheMovedStepGoesHome) {
  PassTheSwipeLesson(1, true);
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneBattle)) << "the battle waits under the visit";
  // The stage under the visit is drawn once, behind it: a camera drawn later that saw its layer
  // would lay it flat over the character's head.
  const Ref<GameObject> stage = GameObject::Find("World");
  ASSERT_TRUE(stage);
  const auto& cameras = engine::Camera::InDrawingOrder();
  // The cameras come in drawing order, so the first that sees the stage's layer is taken as the
  // stage's own, and only those after it could draw over the character.
  const auto own = std::ranges::find_if(
      cameras, [&](const engine::Camera* camera) { return camera->Sees(stage->layer); });
  // Guards the loop below, which starts one past this camera and may not step beyond the end.
  ASSERT_NE(own, cameras.end());
  for (auto later = own + 1; later != cameras.end(); ++later)
    EXPECT_FALSE((*later)->Sees(stage->layer))
        << (*later)->gameObject()->name << " draws the stage again";
  Shot("touch_tutorial_item");
  const Vec2 slot = driver.Locate("ItemSlot/ItemS");
  driver.Press(slot);
  // The first, sideways move lifts the item out of the strip; only then is it carried to the body
  // and let go.
  driver.MoveTo(slot + Vec2{80, 10}, 0.2f);
  driver.MoveTo(PartOnScreen("Body"), 0.4f);
  driver.Release();
  driver.WaitFor(ByText("Thoughtful of you."));
  ReadLines();

  ReadLesson({"TUTORIAL_MESSAGE_23_18_6", "TUTORIAL_MESSAGE_23_18_2_1",
              "TUTORIAL_MESSAGE_23_18_2_2", "TUTORIAL_MESSAGE_23_18_2_3",
              "TUTORIAL_MESSAGE_23_18_2_4"});
  WaitForState(SequenceType::MAIN);
  // Gives the leave button time to appear, so that its absence means something.
  driver.Seconds(0.2f);
  EXPECT_FALSE(driver.IsVisible("Leave")) << "the lesson's visit is played through";
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
  ReadLines();
  driver.WaitFor(ByText("Something in return."));
  ReadLines();
  driver.WaitFor(ByText(Format(LocalizeManager::Get("SKINSHIP_RECEIVE_RETURN_ITEM"), "Moon Buns")));
  driver.TapAt({1800, 60});
  driver.WaitFor(ByText("Tonight was a good night."));
  ReadLines();
  ReadLesson(
      {"TUTORIAL_MESSAGE_23_18_3_0", "TUTORIAL_MESSAGE_23_18_3_1", "TUTORIAL_MESSAGE_23_18_3_2"});
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneTouch); }, "the visit's end");
  // The end of the visit is not yet the home: the battle scene under it has to be unloaded as
  // well, and no load may still be running.
  driver.WaitUntil(
      [] {
        return HomeSystem::Instance() && !SceneManager::IsLoading() &&
               !SceneManager::IsLoaded(SceneId::SceneBattle);
      },
      "the battle's way home, where the next lesson waits");

  const auto touches = Touches();
  // One report per action: the swipe, the item and the face tap. The lessons' own taps add none.
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].input_type, 1);
  EXPECT_EQ(touches[1].item_id, kMoonBun);
  EXPECT_EQ(touches[0].tutorial_step + touches[1].tutorial_step, 0)
      << "the first two carry no step";
  EXPECT_EQ(touches[2].tutorial_type, 1);
  // The tutorial step travels with the third report, the one that ends the visit.
  EXPECT_EQ(touches[2].tutorial_step, 15);
  EXPECT_TRUE(TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::CardStory))
      << "the next step is recorded here too";
}

}  // namespace
