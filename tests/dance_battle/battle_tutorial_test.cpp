#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/tutorial/battle_tutorial_controller.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/cards.h"
#include "devserver/player/teams.h"
#include "engine/base/random.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "tests/dance_battle/battle_test.h"
#include "touch/scene/scene_touch.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::SceneBattle::ActiveSkillController;
using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::BattleTutorialController;
using TAVRO::SceneBattle::ScoreController;
using TAVRO::Tutorial::TutorialStep;

class BattleTutorialTest : public BattleTest {
 protected:
  /// A first run that has come to its battle, with the cards of its first draw.
  SampleAccount Account() const override {
    return SampleAccount::AtStep(ToInt(TutorialStep::Battle));
  }
  static std::string Lesson(int number) {
    return LocalizeManager::Get(Format("TUTORIAL_MESSAGE_23_17_{0}", number));
  }
  /// Taps through the lesson's messages from `first` to `last`, with a tap anywhere where the
  /// lesson waits for one.
  void ReadLessons(int first, int last) {
    for (int number = first; number <= last; ++number) {
      driver.WaitFor(ByText(Lesson(number)));
      read.push_back(number);
      TapAnywhere();
      // The score lessons wait for a tap of their own after the words.
      if (number == 3 || number == 4) {
        TapAnywhere();
      }
    }
  }

  /// After the window has come in, as a player would.
  void TapAnywhere() {
    driver.Seconds(1);
    if (ScoreController::player()->GetScore() > 0) demonstrated = true;
    driver.TapAt({960, 540});
  }

  /// The guided battle up to the end of its skill lessons, tapping only where they ask: through
  /// the opening lessons, then the skill where it is pointed at.
  void PlayTheLessonsAsAsked() {
    prologue = TutorialStep::Battle;
    Launch(1104);
    ReadLessons(0, 14);
    WaitForBattle();
    driver.timeLimit = 120;
    driver.WaitFor(ByText(Lesson(15)));
    TapAnywhere();
    const int chosen = BattleTutorialController::instance()->skillCharaNo;
    ASSERT_GE(chosen, 0);
    driver.Tap(kDancers[chosen]);
    ReadLessons(16, 19);
  }

  /// Taps each dancer once a second, which uses every skill soon after it has charged.
  void UseSkillsUntilTheEnd() {
    std::vector<engine::Vec2> dancers;
    for (const char* name : kDancers) dancers.push_back(driver.Locate(name));
    while (!BattleSystem::Flags().IsBattleFinish) {
      for (const engine::Vec2 dancer : dancers) driver.TapAt(dancer);
      driver.Seconds(1);
    }
  }

  static constexpr const char* kDancers[] = {"PlayerTeam/PlayerCentre", "PlayerTeam/PlayerLeft",
                                             "PlayerTeam/PlayerRight"};
  std::vector<int> read;
  bool demonstrated = false;
};

TEST_F(BattleTutorialTest, TheGuidedBattleTeachesTheScoresThenTheFirstSkillAndMovesTheTutorialOn) {
  prologue = TutorialStep::Battle;
  Launch(1104);
  ReadLessons(0, 14);
  EXPECT_TRUE(demonstrated) << "the gauges were filled to show them";
  EXPECT_TRUE(driver.IsVisible(ByText("Your team")))
      << "the lessons light the score bar, not hide it";
  WaitForBattle();
  EXPECT_EQ(ScoreController::player()->GetScore(), 0) << "the demonstration was taken back";
  // The guided battle cannot be left: the pause's retire is covered and does nothing.
  driver.Tap("BattleHud/Pause");
  driver.WaitFor("BattlePauseModal/RetireLock");
  EXPECT_FALSE(driver.IsTappable("BattlePauseModal/Retire"));
  driver.Back();
  driver.WaitUntilGone("BattlePauseModal/Resume");
  driver.Back();
  driver.Frames(2);
  EXPECT_FALSE(driver.IsVisible("BattlePauseModal/Resume")) << "the back key does not pause";
  const auto tutorial = BattleTutorialController::instance();
  EXPECT_FALSE(tutorial->IsCanSkill(0));
  server.ForgetReceived();
  driver.timeLimit = 60;
  driver.WaitFor(ByText(Lesson(15)));
  TapAnywhere();
  const int chosen = tutorial->skillCharaNo;
  ASSERT_GE(chosen, 0);
  const char* names[] = {"PlayerTeam/PlayerCentre", "PlayerTeam/PlayerLeft",
                         "PlayerTeam/PlayerRight"};
  driver.Tap(names[chosen]);
  driver.WaitUntil([] { return ActiveSkillController::instance()->isUseSkill; }, "the skill");
  ReadLessons(16, 19);
  driver.WaitUntil([] {
    return TAVRO::Tutorial::TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Prologue,
                                                        TutorialStep::Touch);
  });
  WaitForNetwork();
  ASSERT_EQ(server.Count("system/stepTutorial"), 1);
  const auto body = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(body.tutorial_type, 1);
  EXPECT_EQ(body.tutorial_step, 14);
  ScoreController::player()->ScoreVariation(2400);
  // The first run's battle always leads to its guided visit.
  ConfirmResult();
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneTouch); },
                   "the visit");
  const auto report = server.LastBody<TAVRO::Network::Api::QuestEndBattle>();
  EXPECT_EQ(report.is_suggestion, 1);
  EXPECT_EQ(report.tutorial_type, 1);
  EXPECT_EQ(report.tutorial_step, 14);
  EXPECT_TRUE(TAVRO::SceneTouch::SceneTouch::BattleCurtainTexture()) << "the stage's curtain";
  EXPECT_GE(TAVRO::SceneTouch::SceneTouch::SuggestionID(), 1);
}

/// A new player does what the lessons say and nothing else: the skill when it is pointed at,
/// then the dancers' skills as they charge. The guided battle is won that way.
TEST_F(BattleTutorialTest, APlayerWhoDoesWhatTheLessonsSayWinsTheGuidedBattle) {
  PlayTheLessonsAsAsked();
  UseSkillsUntilTheEnd();
  EXPECT_TRUE(BattleSystem::IsWin()) << "player " << ScoreController::player()->GetScore()
                                     << ", rivals " << ScoreController::enemy()->GetScore();
}

/// A guided battle lost all the same, here by the rivals' full gauge, goes on to its meeting as a
/// won one does.
TEST_F(BattleTutorialTest, ALostGuidedBattleGoesOnToItsMeeting) {
  PlayTheLessonsAsAsked();
  ScoreController::enemy()->ScoreVariation(2400);
  driver.timeLimit = 120;
  ConfirmResult();
  driver.WaitUntil([] { return OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneTouch); },
                   "the visit");
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::QuestEndBattle>().result_type, 2);
}

/// A player who taps every dancer on every move, through the lessons too: each skill that stops
/// the clock starts it again, and the battle runs out of time.
TEST_F(BattleTutorialTest, TapsOnEveryMoveLeaveTheClockRunningToTheEnd) {
  prologue = TutorialStep::Battle;
  Launch(1104);
  ReadLessons(0, 14);
  WaitForBattle();
  std::vector<engine::Vec2> dancers;
  for (const char* name :
       {"PlayerTeam/PlayerCentre", "PlayerTeam/PlayerLeft", "PlayerTeam/PlayerRight"})
    dancers.push_back(driver.Locate(name));
  // Far more moves than the battle and its skill lessons last.
  constexpr int kMoves = 3600;
  for (int move = 0; move < kMoves && !BattleSystem::Flags().IsBattleFinish; ++move) {
    for (int number = 15; number <= 19; ++number)
      if (driver.IsVisible(ByText(Lesson(number)))) driver.TapAt({960, 540});
    for (const engine::Vec2 dancer : dancers) driver.TapAt(dancer);
    driver.Frames(2);
  }
  ASSERT_TRUE(BattleSystem::Flags().IsBattleFinish) << "the battle ended";
  EXPECT_LE(Remaining(), 0) << "by its clock";
  EXPECT_TRUE(TAVRO::Tutorial::TutorialManager::IsTutorial(TAVRO::Network::TutorialType::Prologue,
                                                           TutorialStep::Touch))
      << "the skill lessons were shown and left";
}

/// The first chapter's last battle, played as the lessons taught with the team of the first draw.
class FirstChapterBattleTest : public BattleTutorialTest {};

TEST_F(FirstChapterBattleTest, TheTeamOfTheFirstDrawWinsTheChaptersLastBattleByItsSkills) {
  Launch(1106);
  WaitForBattle();
  UseSkillsUntilTheEnd();
  EXPECT_TRUE(BattleSystem::IsWin()) << "player " << ScoreController::player()->GetScore()
                                     << ", rivals " << ScoreController::enemy()->GetScore();
}

}  // namespace

namespace {

/// What a first run holds at its guided battle: its free draw gives characters only, so it has no
/// memory card. The account's three characters are of the first rarity, the weakest team a draw
/// can leave.
void HoldTheFreeDrawOnly(devserver::Call& call) {
  call.Get<devserver::Cards>().memory = {};
  for (const auto& team : call.Get<devserver::Teams>().list)
    for (const auto& slot : team->memory_id_list) slot->id = 0;
}

/// A new player who taps only where a lesson asks, with that team, danced as the preparation
/// recommends it. Over dice that once left such a player below the stage's first goal, behind
/// the rivals by a few points, or (39) brought the skill lesson in while a rival's skill was
/// opening, which then never ended: the guided battle is won all the same.
class GuidedBattleDiceTest : public BattleTutorialTest,
                             public ::testing::WithParamInterface<uint32_t> {
 protected:
  GuidedBattleDiceTest() {
    shapeOnServer = HoldTheFreeDrawOnly;
    teamNo = TAVRO::Data::TeamDataManager::RecommendedTeamNo;
  }
};

TEST_P(GuidedBattleDiceTest, APlayerWhoTapsOnlyWhenAskedWinsTheGuidedBattle) {
  engine::Random::Seed(GetParam());
  PlayTheLessonsAsAsked();
  const auto team = TAVRO::SceneBattle::CharacterDataStorage::player()->teamData();
  ASSERT_TRUE(std::ranges::none_of(team->memory(), [](const auto& card) {
    return static_cast<bool>(card);
  })) << "a first run's team has no memory card";
  driver.WaitUntil([] { return BattleSystem::Flags().IsBattleFinish; }, "the battle's end");
  driver.WaitUntil([] { return !BattleSystem::IsWinWait(); }, "the gauges to settle");
  EXPECT_TRUE(BattleSystem::IsWin()) << "player " << ScoreController::player()->GetScore()
                                     << ", rivals " << ScoreController::enemy()->GetScore();
}

// 3, 5, 82 and 178 leave the player fewest points ahead of the rivals, 181 and 279 the lowest
// score.
INSTANTIATE_TEST_SUITE_P(Dice, GuidedBattleDiceTest,
                         ::testing::Values(3u, 5u, 33u, 39u, 47u, 60u, 79u, 82u, 92u, 96u, 178u,
                                           181u, 279u));

}  // namespace
