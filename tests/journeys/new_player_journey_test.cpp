// A new player's first run, by taps only, in one go from a new account: the title, the terms, the
// prologue movie, the name, the first story, the home, the lesson call, the second story, the
// lesson chat, the third story and the home's lesson pointing at the gacha; the gacha's ten free
// cards, the map's lesson and the preparation's; the guided battle and its meeting in the touch
// scene; the card story lesson, the opening movie and the fifth part; the map's lesson on the sixth
// part with the support-item and memory-card lesson, its battle and the visit that it may draw; the
// home's picture pages. The runs killed at each step and the arrows' looks play the same
// stretches, their later half from a save paused at the preparation.
#include "tests/journeys/new_player_journey.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/cards.h"
#include "devserver/player/quest_progress.h"
#include "net/api/quest.h"
#include "net/enums/account.h"
#include "tests/journeys/lesson_look.h"
#include "tests/support/screen_shape.h"
#include "tests/title/lesson_arrow.h"

namespace NewPlayerJourney {
namespace {

namespace Api = TAVRO::Network::Api;
using OrbisUtil::Scene::SceneManager;
using TAVRO::Network::TutorialType;
using TAVRO::Tutorial::TutorialManager;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

/// Long enough to read three stories, a call and a chat line by line, short enough to tell a hang.
constexpr int64_t kFramesToTheGachaLesson = 60 * 60 * 3;
/// Long enough for the ten cards' cut-ins and two lessons' messages, and for the lesson looks
/// that settle each step before its picture (a quiet run takes some 3,500 frames).
constexpr int64_t kFramesToTheBattle = 60 * 60 * 2;
/// A battle of a minute and a half with its lessons and its result.
constexpr int64_t kFramesOfABattle = 60 * 60 * 3;
/// The meeting's lines, its three lessons and the way home.
constexpr int64_t kFramesOfTheMeeting = 60 * 60 * 2;
/// The card story lesson, the opening movie and the fifth part read line by line.
constexpr int64_t kFramesToTheEndOfTheFirstRun = 60 * 60 * 4;
/// The map's lesson, the preparation's and the sixth part's story.
constexpr int64_t kFramesToTheSixthPartsBattle = 60 * 60 * 2;
/// The picture pages after the battle, and the home.
constexpr int64_t kFramesToTheHome = 60 * 60;

// The first evening: the lessons' icons, the call, the chat and the stories' answers.
constexpr const char* kFirstEvening[] = {
    "Icon_Phone/Button",       "Icon_Chat/Button", "History60200", "Rooms/Viewport/Content/Room8",
    "SnsRoom(Clone)/Bar/Back",
};
// From the gacha lesson on: the free draw and its result, the way home, the map, the
// preparation's start button, and the team its lesson points at and waits for a tap on.
constexpr const char* kToTheGuidedBattle[] = {
    "Icon_Gacha/Button",
    "Ten",
    "GachaResult/Ok",
    "GachaHeader/Home",
    "Icon_Quest/Button",
    "Page2/Side/Start",
    "Page2/Team/Pages/UnitPage",
};
// The battle's result and its dialogs. A first run started again before the battle comes to it by
// the map and the preparation.
constexpr const char* kInTheBattle[] = {
    "Icon_Quest/Button",        "Page2/Side/Start", "Page2/Team/Pages/UnitPage",
    "Modal_PlayerLvUp/Card/Ok", "OkGroup/Ok",       "GameOverScreen/Card/GiveUp",
};

// The visit goes by the player's touches alone.
constexpr std::span<const char* const> kInTheMeeting;
// The card story lesson's targets in turn, then the story it opens.
constexpr const char* kInTheCardStoryLesson[] = {
    "Icon_Cardstory/Button",
    "Band/Viewport/Tabs/Tab2",
    "Card1002",
    "TitleBar/BackScreen/Back",
    "Choices/List/Choice1",
    "InputForm/Stamps/Rows/Answer1",
    "TapCatcher",
    "Phone_Call_Root/TapLines",
};
// The sixth part's lessons on the map and in the preparation: a glow stick for the first
// character, the item to give, the memory card's details closed, the start; then its story.
constexpr const char* kToTheSixthPartsBattle[] = {
    "Chara_1/Stick",        "SupportItemSelectModal/Cell2/Button",
    "Modal_CardInfo/Close", "Page2/Side/Start",
    "Choices/List/Choice1", "InputForm/Texts/Rows/Answer1",
};
// After the sixth part's battle: the map, the picture pages of the home, the way home.
constexpr const char* kToTheHome[] = {
    "Modal_PlayerLvUp/Card/Ok",  "OkGroup/Ok", "Modal_Tutorial/Card/Right",
    "Modal_Tutorial/Card/Close", "BackApp",
};

// The home's page lesson comes at the home's next showing: to the map and back.
constexpr const char* kToThePageLesson[] = {"Icon_Quest/Button", "BackApp"};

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
// The steps the server holds on the way from the gacha lesson to the guided battle.
const TutorialStep kOnwardSteps[] = {TutorialStep::Home2, TutorialStep::Home3, TutorialStep::Quest1,
                                     TutorialStep::TeamEdit1, TutorialStep::Battle};

// The steps the server holds from the preparation's lesson to the end of the first run.
const TutorialStep kLaterSteps[] = {TutorialStep::TeamEdit1, TutorialStep::Battle,
                                    TutorialStep::Touch,     TutorialStep::CardStory,
                                    TutorialStep::Adv_1_4,   TutorialStep::End};

class NewPlayerJourneyTest : public FirstRunPlayer {
 protected:
  static bool AtTheGachaLesson() {
    return SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
           TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Home2);
  }

  bool GachaIsPointedAt() {
    return driver.IsVisible("Arrow_Tutorial") && driver.IsTappable("Icon_Gacha/Button") &&
           !driver.IsTappable("Icon_Quest/Button");
  }

  Stretch ToTheGachaLesson() {
    return {"the gacha lesson", kFramesToTheGachaLesson,
            [this] { return AtTheGachaLesson() && GachaIsPointedAt(); }, kFirstEvening};
  }
  Stretch ToTheGuidedBattle() {
    return {"the guided battle", kFramesToTheBattle,
            [this] { return server.Count("quest/startBattle") > 0; }, kToTheGuidedBattle};
  }
  Stretch ThroughTheGuidedBattle() {
    return {"the meeting after the guided battle", kFramesOfABattle,
            [] { return SceneManager::IsLoaded(SceneId::SceneTouch); }, kInTheBattle};
  }

  Stretch ThroughTheMeeting() {
    return {"the home after the meeting", kFramesOfTheMeeting,
            [] {
              return SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
                     !SceneManager::IsLoaded(SceneId::SceneTouch) &&
                     TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::CardStory);
            },
            kInTheMeeting};
  }
  Stretch ThroughTheCardStoryLesson() {
    return {"the story after the card story lesson", kFramesOfTheMeeting,
            [] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, kInTheCardStoryLesson};
  }
  Stretch ToTheEndOfTheFirstRun() {
    return {"the end of the first run", kFramesToTheEndOfTheFirstRun,
            [this] {
              return SceneManager::IsLoaded(SceneId::SceneQuest) &&
                     StepsOnTheServer().value_or(Steps{}).prologue == TutorialStep::End;
            },
            kInTheCardStoryLesson};
  }
  Stretch ToTheSixthPartsBattle() {
    return {"the sixth part's battle", kFramesToTheSixthPartsBattle,
            [] { return SceneManager::IsLoaded(SceneId::SceneBattle); }, kToTheSixthPartsBattle};
  }
  Stretch ThroughTheSixthPartsBattle() {
    return {"the map after the sixth part's battle and the visit it may draw", kFramesOfABattle,
            [this] {
              return server.Count("quest/endBattle") > 0 &&
                     !SceneManager::IsLoaded(SceneId::SceneBattle);
            },
            kInTheBattle};
  }
  Stretch ToTheHome() {
    return {"the home at the end of the first run", kFramesToTheHome,
            [] {
              return SceneManager::IsLoaded(SceneId::SceneHomeNew) &&
                     SceneManager::CurrentSceneId() == SceneId::SceneHomeNew &&
                     TutorialManager::IsTutorial(TutorialType::Home,
                                                 TutorialStep::EndIntroTutorial);
            },
            kToTheHome};
  }

  Stretch ThroughTheHomesPageLesson() {
    return {"the home after its page lesson", kFramesToTheHome,
            [] {
              return AtRestOnTheHome() &&
                     TutorialManager::IsTutorial(TutorialType::HomeExtension, TutorialStep::End);
            },
            kToThePageLesson};
  }

  /// The first run from a new account to the guided battle, and from the preparation before it to
  /// the home's page lesson.
  std::vector<Stretch> ToTheBattle() { return {ToTheGachaLesson(), ToTheGuidedBattle()}; }
  std::vector<Stretch> FromThePreparation() {
    return {ThroughTheGuidedBattle(),
            ThroughTheMeeting(),
            ThroughTheCardStoryLesson(),
            ToTheEndOfTheFirstRun(),
            ToTheSixthPartsBattle(),
            ThroughTheSixthPartsBattle(),
            ToTheHome(),
            ThroughTheHomesPageLesson()};
  }

  /// What the guided battle's result showed is kept: the experience of each card of the team it
  /// was danced with, the recommended one, and the end of its part, after which the map opens the
  /// next part.
  void ExpectTheGuidedBattleKept() {
    const auto start = server.LastBody<Api::QuestStartBattle>();
    ASSERT_EQ(start.team.size(), 1u) << "the recommended team";
    ASSERT_FALSE(start.team[0].chara_card.empty());
    OnServer([&](devserver::Call& call) {
      for (const auto& slot : start.team[0].chara_card) {
        const auto card = call.Get<devserver::Cards>().Find(slot.card_id);
        ASSERT_TRUE(card) << slot.card_id;
        EXPECT_GT(card->exp, 0) << "card " << slot.card_id;
      }
      const auto part = call.Get<devserver::QuestProgress>().parts.Find(
          [&](auto& row) { return row->id == start.part_id; });
      EXPECT_TRUE(part && part->is_clear == 1) << "part " << start.part_id;
    });
  }

  /// Starts a stretch from a first run paused at `step`, as the stretch before leaves it.
  void LaunchAt(TutorialStep step) {
    account_ = SampleAccount::AtStep(ToInt(step));
    Launch(account_);
  }
};

TEST_F(NewPlayerJourneyTest, PlaysTheFirstRunFromANewAccountToTheHomesPicturePages) {
  Launch(account_);
  ASSERT_NO_FATAL_FAILURE(Play(ToTheGachaLesson()));
  driver.Seconds(2);
  Shot("journey_gacha_lesson");
  EXPECT_EQ(server.Count("user/setUserName"), 1);
  EXPECT_EQ(server.Count("scenario/start"), 5) << "three stories, the call and the chat";
  EXPECT_EQ(server.Count("quest/endPart"), 3);
  EXPECT_THAT(StepsHeld(&Steps::startUp), ElementsAreArray(kStartUpSteps));
  EXPECT_THAT(StepsHeld(&Steps::prologue), ElementsAreArray(kFirstRunSteps));

  ForgetEarlierSteps();
  ASSERT_NO_FATAL_FAILURE(Play(ToTheGuidedBattle()));
  Shot("journey_guided_battle");
  EXPECT_EQ(server.Count("gacha/buy"), 1) << "the ten free cards";
  EXPECT_THAT(StepsHeld(&Steps::prologue), ElementsAreArray(kOnwardSteps));

  ASSERT_NO_FATAL_FAILURE(Play(ThroughTheGuidedBattle()));
  ExpectTheGuidedBattleKept();
  Shot("journey_meeting");
  ASSERT_NO_FATAL_FAILURE(Play(ThroughTheMeeting()));
  Shot("journey_card_story_pointed");
  ASSERT_NO_FATAL_FAILURE(Play(ThroughTheCardStoryLesson()));
  ASSERT_NO_FATAL_FAILURE(Play(ToTheEndOfTheFirstRun()));
  Shot("journey_first_run_ended");
  // The ten free cards are all characters: the sixth part's lesson has no memory card to show.
  ASSERT_NO_FATAL_FAILURE(Play(ToTheSixthPartsBattle()));
  ASSERT_NO_FATAL_FAILURE(Play(ThroughTheSixthPartsBattle()));
  ASSERT_NO_FATAL_FAILURE(Play(ToTheHome()));
  // With the test's seed the sixth part's glow stick draws a visit, which the player plays through.
  RecordProperty("visits", std::to_string(server.Count("suggestion/start")));
  Shot("journey_home");
  EXPECT_THAT(StepsHeld(&Steps::prologue), IsSupersetOf(kLaterSteps));
  // The first run ends, then the quest's own lesson, then the home's picture pages.
  const auto prologueEnd = FirstHeld(&Steps::prologue, TutorialStep::End);
  const auto questEnd = FirstHeld(&Steps::quest, TutorialStep::End);
  const auto homePages = FirstHeld(&Steps::home, TutorialStep::EndIntroTutorial_Home_FromQuest);
  EXPECT_GE(prologueEnd, 0);
  EXPECT_LT(prologueEnd, questEnd);
  EXPECT_LT(questEnd, homePages);
  // And the home's lesson is over on the server too, so a restart does not play it again.
  const Steps atTheEnd = HeldSteps().back();
  EXPECT_EQ(atTheEnd.prologue, TutorialStep::End);
  EXPECT_EQ(atTheEnd.quest, TutorialStep::End);
  EXPECT_EQ(atTheEnd.home, TutorialStep::EndIntroTutorial);

  ASSERT_NO_FATAL_FAILURE(Play(ThroughTheHomesPageLesson()));
  WaitForSilence();
  Shot("journey_home_after_its_lessons");
}

TEST_F(NewPlayerJourneyTest, KilledAtEachLaterTutorialStepResumesWhereTheServerSays) {
  LaunchAt(TutorialStep::TeamEdit1);
  std::vector<Stretch> stretches = FromThePreparation();
  stretches.pop_back();  // The page lesson is the home's own, after the first run.
  for (const Stretch& stretch : stretches) ASSERT_NO_FATAL_FAILURE(Play(stretch, true));
  EXPECT_THAT(StepsHeld(&Steps::prologue), IsSupersetOf(kLaterSteps));
}

TEST_F(NewPlayerJourneyTest, KilledAtEachTutorialStepResumesWhereTheServerSays) {
  Launch(account_);
  Play(ToTheGachaLesson(), true);
  EXPECT_THAT(StepsHeld(&Steps::prologue), ElementsAreArray(kFirstRunSteps));
  // The start-up's last report belongs to the first visit, which a game started again after the
  // name does not repeat: it is held only when the kill came after it.
  EXPECT_THAT(StepsHeld(&Steps::startUp),
              IsSupersetOf(std::span(kStartUpSteps).first(std::size(kStartUpSteps) - 1)));
  EXPECT_EQ(NameOnTheServer(), kPlayerName);
}

/// The first run played at each shape, looking at every lesson's arrow once it stands still: each
/// points into its target from its edge, and all of it is on the screen.
class LessonArrowsJourneyTest : public NewPlayerJourneyTest,
                                public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void SetUp() override {
    GetParam().Apply();
    if (GetParam().language == TAVRO::Network::LanguageId::Japanese)
      language_ = "Modal_Language/Japanese";
    NewPlayerJourneyTest::SetUp();
  }
  void TearDown() override {
    ScreenShape::Reset();
    NewPlayerJourneyTest::TearDown();
  }

  /// Plays the stretches, looking at each arrow shown on the way.
  void PlayAndLook(const std::string& half, const std::vector<Stretch>& stretches) {
    half_ = half;
    for (const Stretch& stretch : stretches) ASSERT_NO_FATAL_FAILURE(Play(stretch));
  }

  /// Each arrow and each lesson step not seen before, once it has stood still a moment: a lesson
  /// may place its arrow and then move it, or slide its page in under it.
  void OnLook() override {
    LookAtTheStep();
    for (const Ref<LessonArrow::Arrow>& arrow : LessonArrow::Shown<LessonArrow::Arrow>()) {
      const Placing placing = PlacingOf(arrow);
      if (looked_.contains(placing)) continue;
      driver.Frames(kStillFrames);
      if (!arrow || PlacingOf(arrow) != placing) continue;
      looked_.insert(placing);
      const std::string name =
          fmt::format("lesson_arrow_{}_{}_{}", half_, looked_.size(), GetParam().Name());
      Shot(name);
      if (const std::string fault = LessonArrow::FaultOf(*arrow); !fault.empty())
        faults_.push_back(name + ": " + fault);
    }
  }

  void LookAtTheStep() {
    const std::string key = LessonLook::KeyOfTheStep();
    if (key.empty() || stepsLooked_.contains(key)) return;
    driver.Frames(kStillFrames);
    if (LessonLook::KeyOfTheStep() != key) return;
    stepsLooked_.insert(key);
    const std::string name =
        fmt::format("lesson_step_{}_{}_{}", half_, stepsLooked_.size(), GetParam().Name());
    Shot(name);
    if (const std::string fault = LessonLook::FaultOfTheStep(); !fault.empty())
      faults_.push_back(name + ": " + fault);
  }

  using Placing = std::tuple<const void*, int, int>;
  static Placing PlacingOf(const Ref<LessonArrow::Arrow>& arrow) {
    const Vec2 at = LessonArrow::OnScreen(*arrow->transform(), Vec3(0));
    return {arrow.get(), static_cast<int>(at.x), static_cast<int>(at.y)};
  }

  /// The lessons' arrows that the first run shows, at the least, in each half.
  static constexpr size_t kArrowsToTheBattle = 6;
  static constexpr size_t kArrowsFromThePreparation = 10;
  static constexpr int kStillFrames = 20;

  std::string half_;
  std::set<Placing> looked_;
  std::set<std::string> stepsLooked_;
  std::vector<std::string> faults_;
};

TEST_P(LessonArrowsJourneyTest, PointIntoTheirTargetsFromTheFirstStoryToTheGuidedBattle) {
  Launch(account_);
  PlayAndLook("first", ToTheBattle());
  EXPECT_THAT(faults_, IsEmpty());
  EXPECT_GE(looked_.size(), kArrowsToTheBattle);
}

TEST_P(LessonArrowsJourneyTest, PointIntoTheirTargetsFromThePreparationToTheHomesPages) {
  LaunchAt(TutorialStep::TeamEdit1);
  PlayAndLook("later", FromThePreparation());
  EXPECT_THAT(faults_, IsEmpty());
  EXPECT_GE(looked_.size(), kArrowsFromThePreparation);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonArrowsJourneyTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace
}  // namespace NewPlayerJourney
