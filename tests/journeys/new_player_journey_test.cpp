// A new player's first evening, by taps only: the title, the terms, the prologue movie, the name,
// the first story, the home, the lesson call, the second story, the lesson chat, the third story,
// and the home again with its lesson pointing at the gacha; then the gacha's ten free cards, the
// map's lesson and the preparation's, up to the guided battle. The player is someone who reads
// every line, takes the first answer offered and follows every pointer.
#include <gmock/gmock.h>

#include <set>
#include <span>

#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/tutorials.h"
#include "engine/step/time.h"
#include "net/master/master_quest_data_manager.h"
#include "net/network_manager.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "tests/journeys/journey_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Network::TutorialType;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

// Long enough to read three stories, a call and a chat line by line, short enough to tell a hang.
constexpr int kFramesToTheGachaLesson = 60 * 60 * 6;
// Long enough for the ten cards' cut-ins and two lessons' messages.
constexpr int kFramesToTheBattle = 60 * 60;
constexpr Vec2 kScreenMiddle{960, 540};
constexpr const char* kName = "Mika";

using Steps = std::pair<TutorialStep, TutorialStep>;

// The steps the server holds, each at some time, as a new player goes to the gacha lesson: of the
// start-up, and of the first-run tutorial. Every one is a point to be killed at.
const TutorialStep kStartUpSteps[] = {TutorialStep::StartUp_Title, TutorialStep::StartUp_Term,
                                      TutorialStep::StartUp_Movie, TutorialStep::StartUp_Name,
                                      TutorialStep::StartUp_FinishApi};
const TutorialStep kFirstRunSteps[] = {TutorialStep::Start,  TutorialStep::AdvPrologue,
                                       TutorialStep::Home1,  TutorialStep::PushNotification,
                                       TutorialStep::Adv1_2, TutorialStep::HomeChat,
                                       TutorialStep::InChat, TutorialStep::Adv1_3,
                                       TutorialStep::Home2};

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

// From the gacha lesson on: the free draw and its result, the way home, the map, the
// preparation's start button, and the team its lesson points at and waits for a tap on.
constexpr const char* kOnwardTargets[] = {
    "Icon_Gacha/Button",
    "Ten",
    "GachaResult/Ok",
    "GachaHeader/Home",
    "Icon_Quest/Button",
    "Page2/Side/Start",
    "Page2/Team/Pages/UnitPage",
};
// The steps the server holds on the way from the gacha lesson to the guided battle.
const TutorialStep kOnwardSteps[] = {TutorialStep::Home2, TutorialStep::Home3, TutorialStep::Quest1,
                                     TutorialStep::TeamEdit1, TutorialStep::Battle};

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
    EXPECT_LT(StepsOnTheServer().value_or(Steps{}).second, TutorialStep::AdvPrologue)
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
  std::optional<Steps> StepsOnTheServer() {
    if (TAVRO::Network::NetworkManager::PlayerId() == 0) return std::nullopt;
    Steps steps{TutorialStep::Start, TutorialStep::Start};
    OnServer([&](devserver::Call& call) {
      for (const auto& row : call.Get<devserver::Tutorials>().list) {
        if (row->type == ToInt(TutorialType::Startup)) steps.first = TutorialStep(row->step);
        if (row->type == ToInt(TutorialType::Prologue)) steps.second = TutorialStep(row->step);
      }
    });
    return steps;
  }

  /// Notes each pair of steps the server holds, as the player goes. With `killAtEachStep`, the
  /// client is ended without warning as soon as the server holds a pair it did not hold before,
  /// and started again. It looks after every move, since a reply may land in any frame and two
  /// steps a few moves apart must not pass between two looks.
  void PlayToTheGachaLesson(bool killAtEachStep = false) {
    for (int frame = 0; frame < kFramesToTheGachaLesson; ++frame) {
      if (AtTheGachaLesson() && GachaIsPointedAt()) return;
      const auto steps = StepsOnTheServer();
      if (steps && steps->first != TutorialStep::Start &&
          (stepsHeld_.empty() || *steps != stepsHeld_.back())) {
        stepsHeld_.push_back(*steps);
        if (killAtEachStep) {
          Relaunch();
          Launch(SampleAccount::New());
          taps_.push_back(fmt::format("a restart at steps {},{}", EnumName(steps->first),
                                      EnumName(steps->second)));
          continue;
        }
      }
      if (!Move()) driver.Frames();
      if (HasFailure()) return;
    }
    FAIL() << Situation("the gacha lesson");
  }

  /// The map's panel that its lesson points at, once a finger can reach it; empty otherwise.
  std::string LessonPanel() {
    using TAVRO::SceneQuest::Coma::ComaDataManager;
    if (!ComaDataManager::IsExistInstance()) return "";
    const auto panel = ComaDataManager::Instance()->ComaOf(
        TAVRO::Data::MasterQuestDataManager::GetPartID_Tutorial23_15());
    if (!panel || !driver.IsTappable(panel->gameObject()->name)) return "";
    return panel->gameObject()->name;
  }

  // One move of the player after the gacha lesson; false when there was nothing to do but wait.
  bool MoveOn() {
    if (TapFirstOf(kOnwardTargets)) return true;
    if (const std::string panel = LessonPanel(); !panel.empty()) {
      driver.Tap(panel);
      taps_.push_back(panel);
      return true;
    }
    // The draw's board and each card's cut-in go on at a tap anywhere; so do the lessons'
    // messages.
    for (const char* anywhere : {"Board", "Cutin_Card_UI/Info", "Message_Tutorial/Box"}) {
      if (!driver.IsVisible(anywhere)) continue;
      driver.TapAt(kScreenMiddle);
      taps_.emplace_back(anywhere);
      driver.Seconds(0.3f);
      return true;
    }
    return false;
  }

  /// From the gacha lesson through the map's and the preparation's lessons, until the guided
  /// battle is asked for, noting each step the server holds.
  void PlayOnToTheGuidedBattle() {
    // Counted in frames played, not in moves: a tap or a wait for a cut-in plays many.
    const int64_t start = engine::Time::frameCount();
    while (engine::Time::frameCount() - start < kFramesToTheBattle) {
      const bool battleAskedFor = server.Count("quest/startBattle") > 0;
      if (battleAskedFor) WaitForNetwork();
      if (const auto steps = StepsOnTheServer(); steps && *steps != stepsHeld_.back())
        stepsHeld_.push_back(*steps);
      if (battleAskedFor) return;
      if (!MoveOn()) driver.Frames();
      if (HasFailure()) return;
    }
    FAIL() << Situation("the guided battle");
  }

  /// The steps of one tutorial that the server has held, in order.
  std::set<TutorialStep> StepsHeld(TutorialStep Steps::*tutorial) const {
    std::set<TutorialStep> held;
    for (const Steps& steps : stepsHeld_) held.insert(steps.*tutorial);
    return held;
  }

  /// The start-up's and the first-run tutorial's steps on the server, each time they changed.
  std::vector<Steps> stepsHeld_;
};

TEST_F(NewPlayerJourneyTest, PlaysTheFirstEveningThroughTheGachaAndTheLessonsToTheGuidedBattle) {
  Launch(SampleAccount::New());
  PlayToTheGachaLesson();
  driver.Seconds(2);
  Shot("journey_gacha_lesson");
  EXPECT_EQ(server.Count("user/setUserName"), 1);
  EXPECT_EQ(server.Count("scenario/start"), 5) << "three stories, the call and the chat";
  EXPECT_EQ(server.Count("quest/endPart"), 3);
  EXPECT_THAT(StepsHeld(&Steps::first), ElementsAreArray(kStartUpSteps));
  EXPECT_THAT(StepsHeld(&Steps::second), ElementsAreArray(kFirstRunSteps));

  stepsHeld_.clear();
  stepsHeld_.push_back(*StepsOnTheServer());
  PlayOnToTheGuidedBattle();
  Shot("journey_guided_battle");
  EXPECT_EQ(server.Count("gacha/buy"), 1) << "the ten free cards";
  EXPECT_THAT(StepsHeld(&Steps::second), ElementsAreArray(kOnwardSteps));
}

TEST_F(NewPlayerJourneyTest, KilledAtEachTutorialStepResumesWhereTheServerSays) {
  Launch(SampleAccount::New());
  PlayToTheGachaLesson(true);
  EXPECT_THAT(StepsHeld(&Steps::second), ElementsAreArray(kFirstRunSteps));
  // The start-up's last report belongs to the first visit, which a game started again after the
  // name does not repeat: it is held only when the kill came after it.
  EXPECT_THAT(StepsHeld(&Steps::first),
              IsSupersetOf(std::span(kStartUpSteps).first(std::size(kStartUpSteps) - 1)));
  EXPECT_EQ(NameOnTheServer(), kName);
}

}  // namespace
