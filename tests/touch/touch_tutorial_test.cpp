// The first run's visit: a swipe lesson, an item lesson, the counter, and the bond gauge.
#include "dance_battle/entry.h"
#include "data/tutorial/tutorial_manager.h"
#include "tests/touch/touch_test.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;
using TutorialType = TAVRO::Network::TutorialType;

/// The tutorial's visit of Aurend, as the tutorial battle offers it.
constexpr int kTutorialVisit = 301;
/// The guided battle's stage.
constexpr int kTutorialStage = 1104;

class TouchTutorialTest : public TouchTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneTouch", "SceneBattle", "SceneQuest"});
    TouchTest::TearDown();
  }

  /// The home of a first run come to its visit, holding `moonBuns`, with the visit offered.
  void ReachTheTutorialHome(int moonBuns) {
    ReachTitle(SampleAccount::AtStep(ToInt(TutorialStep::Touch)));
    SetServerCount(kMoonBun, moonBuns);
    OnServer([](devserver::Call& call) {
      call.Get<devserver::PlaySaves>().startSuggestionId = kTutorialVisit;
    });
    driver.Tap("GameStart");
    driver.WaitUntil(
        [] {
          return HomeSystem::Instance() && !SceneManager::IsLoading() &&
                 !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
        },
        "the home");
    driver.WaitUntil([this] { return !driver.IsVisible("LockScreen/LockTime"); }, "the unlock");
  }

  /// The visit over the home, opened by the home's way in, which hides the home under it as the
  /// battle hides itself.
  void OpenTutorialVisit(int moonBuns) {
    ReachTheTutorialHome(moonBuns);
    HomeSystem::OnPlaySkinShip()();
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneTouch); }, "the visit");
  }

  /// The visit as the guided battle's meeting opens it when the game comes back to a meeting it
  /// left: the battle scene under the visit, the home after it.
  void OpenTutorialVisitFromTheBattle(int moonBuns) {
    ReachTheTutorialHome(moonBuns);
    auto& option = TAVRO::SceneBattle::CurrentOption();
    option.stageId = kTutorialStage;
    option.resumeMeeting = true;
    SceneManager::LoadAsync(SceneId::SceneBattle, false, true);
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneTouch); }, "the visit");
  }

  void ReadLesson(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      driver.WaitFor(ByText(LocalizeManager::Get(key)));
      driver.Seconds(0.5f);
      driver.TapAt({1800, 60});
    }
  }

  /// The greeting and the swipe lesson, up to the item lesson's texts.
  void PassTheSwipeLesson(int moonBuns, bool fromTheBattle = false) {
    if (fromTheBattle)
      OpenTutorialVisitFromTheBattle(moonBuns);
    else
      OpenTutorialVisit(moonBuns);
    ReadLines();
    ReadLesson(
        {"TUTORIAL_MESSAGE_23_18_0_0", "TUTORIAL_MESSAGE_23_18_0_1", "TUTORIAL_MESSAGE_23_18_0_2"});
    driver.Seconds(0.5f);
    Shot("touch_tutorial_swipe");
    TapPart("Top");
    driver.Shake();
    driver.Seconds(0.5f);
    EXPECT_EQ(server.Count("suggestion/touch"), 0) << "only a swipe is taken in the first lesson";
    RubPart("Top");
    driver.WaitFor(ByText("...Not bad."));
    ReadLines();
    ReadLesson({"TUTORIAL_MESSAGE_23_18_1_0", "TUTORIAL_MESSAGE_23_18_1_1",
                "TUTORIAL_MESSAGE_23_18_1_2", "TUTORIAL_MESSAGE_23_18_1_3"});
    driver.Seconds(0.5f);
  }
};

TEST_F(TouchTutorialTest, WithNothingToGiveTheItemLessonLetsTheActionBeFree) {
  PassTheSwipeLesson(0);
  WaitForState(SequenceType::MAIN);
  TapPart("Face");
  driver.WaitFor(ByText("Is something on my face?"));
  const auto touches = Touches();
  ASSERT_EQ(touches.size(), 2u) << "the second action is taken without an item";
  EXPECT_EQ(touches[1].input_type, 0);
}

TEST_F(TouchTutorialTest, TheBattlesLessonsTeachASwipeAnItemAndTheCounterThenTheMovedStepGoesHome) {
  PassTheSwipeLesson(1, true);
  EXPECT_TRUE(SceneManager::IsLoaded(SceneId::SceneBattle)) << "the battle waits under the visit";
  Shot("touch_tutorial_item");
  const Vec2 slot = driver.Locate("ItemSlot/ItemS");
  driver.Press(slot);
  driver.MoveTo(slot + Vec2{80, 10}, 0.2f);
  driver.MoveTo(PartOnScreen("Body"), 0.4f);
  driver.Release();
  driver.WaitFor(ByText("Thoughtful of you."));
  ReadLines();

  ReadLesson({"TUTORIAL_MESSAGE_23_18_6", "TUTORIAL_MESSAGE_23_18_2_1",
              "TUTORIAL_MESSAGE_23_18_2_2", "TUTORIAL_MESSAGE_23_18_2_3",
              "TUTORIAL_MESSAGE_23_18_2_4"});
  WaitForState(SequenceType::MAIN);
  driver.Seconds(0.2f);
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
  driver.WaitUntil(
      [] {
        return HomeSystem::Instance() && !SceneManager::IsLoading() &&
               !SceneManager::IsLoaded(SceneId::SceneBattle);
      },
      "the battle's way home, where the next lesson waits");

  const auto touches = Touches();
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].input_type, 1);
  EXPECT_EQ(touches[1].item_id, kMoonBun);
  EXPECT_EQ(touches[0].tutorial_step + touches[1].tutorial_step, 0)
      << "the first two carry no step";
  EXPECT_EQ(touches[2].tutorial_type, 1);
  EXPECT_EQ(touches[2].tutorial_step, 15);
  EXPECT_TRUE(TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::CardStory))
      << "the next step is recorded here too";
}

}  // namespace
