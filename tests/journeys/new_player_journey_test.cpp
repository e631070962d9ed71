// A new player's first evening, by taps only: the title, the terms, the prologue movie, the name,
// the first story, the home, the lesson call, the second story, the lesson chat, the third story,
// and the home again with its lesson pointing at the gacha. The player is someone who reads every
// line, takes the first answer offered and follows every pointer.
#include <gmock/gmock.h>

#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/tutorials.h"
#include "net/network_manager.h"
#include "tests/journeys/journey_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Network::TutorialType;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;

// Long enough to read three stories, a call and a chat line by line, short enough to tell a hang.
constexpr int kFramesToTheGachaLesson = 60 * 60 * 6;
constexpr Vec2 kScreenMiddle{960, 540};
constexpr const char* kName = "Mika";

// What the player taps when it is there, first things first. Under a tutorial filter only the
// pointed-at target can be reached, so the lesson targets are safe to list here.
constexpr const char* kTargets[] = {
    "Modal_TermsOfService/Ok",
    "Modal_Language/English",
    "Modal_Common_S/Positive",
    "Positive",
    "GameStart",
    "Icon_Phone/Button",
    "Icon_Chat/Button",
    "History60200",
    "Rooms/Viewport/Content/Room8",
    "Choices/List/Choice1",
    "InputForm/Texts/Rows/Answer1",
    "InputForm/Stamps/Rows/Answer1",
    "TapCatcher",
    "SnsRoom(Clone)/Bar/Back",
};

class NewPlayerJourneyTest : public JourneyTest {
 protected:
  static bool AtTheGachaLesson() {
    return SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
           TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Home2);
  }

  bool GachaIsPointedAt() {
    return driver.IsVisible("Arrow_Tutorial") && driver.IsTappable("Icon_Gacha/Button") &&
           !driver.IsTappable("Icon_Quest/Button");
  }

  std::string NameOnTheServer() {
    std::string name;
    OnServer([&](devserver::Call& call) { name = call.Get<devserver::Profile>().user.name; });
    return name;
  }

  void EnterNameAndBirthday() {
    // Until the first story begins the server still asks for the name, even if it has one.
    EXPECT_LT(StepsOnTheServer().second, ToInt(TutorialStep::AdvPrologue))
        << "the name is asked for again after the first story began";
    constexpr int kLongestSuggestedName = 12;
    driver.Tap("NameField");
    for (int letter = 0; letter < kLongestSuggestedName; ++letter) driver.PressKey(Key::Backspace);
    driver.Type(kName);
    for (const auto [list, option] : {std::pair{"Month", "3"}, std::pair{"Day", "4"}}) {
      driver.Tap(std::string("NameEdit/Card/") + list);
      driver.Tap(engine::ByText(option));
    }
    driver.Tap("NameEdit/Ok");
    taps_.emplace_back("the name and birthday");
  }

  // One move of the player; false when there was nothing to do but wait.
  bool Move() {
    if (driver.IsTappable("NameEdit/NameField")) {
      EnterNameAndBirthday();
      return true;
    }
    if (TapFirstOf(kTargets)) return true;
    // Lesson messages go on at a tap anywhere, while the UI itself is locked.
    if (driver.IsVisible("Message_Tutorial/Box")) {
      driver.TapAt(kScreenMiddle);
      taps_.emplace_back("a lesson message");
      return true;
    }
    return false;
  }

  /// The steps of the start-up and the first-run tutorials that the server holds for the player;
  /// none before the first login.
  std::pair<int, int> StepsOnTheServer() {
    std::pair<int, int> steps{-1, -1};
    if (TAVRO::Network::NetworkManager::PlayerId() == 0) return steps;
    OnServer([&](devserver::Call& call) {
      for (const auto& row : call.Get<devserver::Tutorials>().list) {
        if (row->type == ToInt(TutorialType::Startup)) steps.first = row->step;
        if (row->type == ToInt(TutorialType::Prologue)) steps.second = row->step;
      }
    });
    return steps;
  }

  /// With `killAtEachStep`, the client is ended without warning as soon as the server holds a step
  /// it did not hold before, and started again. It looks after every move, since a reply may land
  /// in any frame and two steps a few moves apart must not pass between two looks.
  void PlayToTheGachaLesson(bool killAtEachStep = false) {
    std::pair<int, int> killedAt{-1, -1};
    for (int frame = 0; frame < kFramesToTheGachaLesson; ++frame) {
      if (AtTheGachaLesson() && GachaIsPointedAt()) return;
      if (killAtEachStep) {
        const auto steps = StepsOnTheServer();
        if (steps.first >= 0 && steps != killedAt) {
          killedAt = steps;
          Relaunch();
          Launch(SampleAccount::New());
          taps_.push_back(fmt::format("a restart at steps {},{}", steps.first, steps.second));
          ++restarts_;
          continue;
        }
      }
      if (!Move()) driver.Frames();
      if (HasFailure()) return;
    }
    FAIL() << Situation("the gacha lesson");
  }

  int restarts_ = 0;
};

TEST_F(NewPlayerJourneyTest, PlaysTheFirstEveningToTheGachaLesson) {
  Launch(SampleAccount::New());
  PlayToTheGachaLesson();
  driver.Seconds(2);
  Shot("journey_gacha_lesson");
  EXPECT_EQ(server.Count("user/setUserName"), 1);
  EXPECT_EQ(server.Count("scenario/start"), 5) << "three stories, the call and the chat";
  EXPECT_EQ(server.Count("quest/endPart"), 3);
}

TEST_F(NewPlayerJourneyTest, KilledAtEachTutorialStepResumesWhereTheServerSays) {
  // Every step the server holds on the way, from the start-up's first to the gacha lesson.
  constexpr int kStepsOnTheWay = 10;
  Launch(SampleAccount::New());
  PlayToTheGachaLesson(true);
  EXPECT_GE(restarts_, kStepsOnTheWay);
  EXPECT_EQ(NameOnTheServer(), kName);
}

}  // namespace
