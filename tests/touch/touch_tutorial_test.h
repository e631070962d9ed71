#pragma once

#include <initializer_list>
#include <sstream>

#include "content/localize/localize_manager.h"
#include "dance_battle/entry.h"
#include "data/tutorial/tutorial_step.h"
#include "engine/driver/play_file.h"
#include "tests/touch/touch_test.h"

/// The tutorial's visit of Aurend, as the tutorial battle offers it.
inline constexpr int kTutorialVisit = 301;
/// The guided battle's stage.
inline constexpr int kTutorialStage = 1104;

/// The first run's visit, from the home or from the guided battle's meeting.
class TouchTutorialTest : public TouchTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneTouch", "SceneBattle", "SceneQuest"});
    TouchTest::TearDown();
  }

  /// The home of a first run come to its visit, holding `moonBuns`, with the visit offered.
  void ReachTheTutorialHome(int moonBuns) {
    ReachTitle(SampleAccount::AtStep(ToInt(TAVRO::Tutorial::TutorialStep::Touch)));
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
    // Faded out, the lock screen still takes touches until its lift has ended: on a 4:3 window
    // it still covers the item strip.
    driver.WaitUntil(
        [] {
          const Ref<GameObject> lock = GameObject::Find("LockScreen");
          return !lock || !lock->activeInHierarchy();
        },
        "the unlock");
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
      driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get(key)));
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
    // As a play file rubs the head, which no widget covers: a drag from its point, out and back.
    const Vec2 head = PartOnScreen("Top");
    std::ostringstream out;
    engine::PlayFile::Parse(fmt::format("drag {} {} 120 0 20 0 0.2", head.x, head.y), "rub.play")
        .Run(driver, out);
    driver.WaitFor(ByText("...Not bad."));
    ReadLines();
    ReadLesson({"TUTORIAL_MESSAGE_23_18_1_0", "TUTORIAL_MESSAGE_23_18_1_1",
                "TUTORIAL_MESSAGE_23_18_1_2", "TUTORIAL_MESSAGE_23_18_1_3"});
    driver.Seconds(0.5f);
  }
};
