/*
 * Plays whole battles in the running game against the test server and checks both what the screen
 * does and what is reported. A test launches a stage, waits for the battle, and then steers it by
 * writing to the score, skill and passive controllers or by tapping. To judge the result it leaves
 * for the map and reads the last quest/endBattle body together with CurrentOption. Those
 * controllers are shared instances belonging to the running battle, so they are touched only after
 * WaitForBattle, while DrawAlways and the server settings come before Launch.
 */
#include <gmock/gmock.h>

#include "dance_battle/display/character/character_control.h"
#include "dance_battle/display/field/field_controller.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/movie/battle_cutin_movie_player.h"
#include "dance_battle/movie/movie_system.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/scene_battle.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/ui/battle_cut_in_skill_ui.h"
#include "dance_battle/ui/battle_passive_skill_ui.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/quests/scene_option.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/wallet.h"
#include "devserver/server.h"
#include "engine/anim/animation.h"
#include "engine/assets/resources.h"
#include "engine/render/screen.h"
#include "net/api/quest.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "tests/dance_battle/battle_test.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::CurrentOption;
using TAVRO::SceneBattle::ScoreController;
namespace Api = TAVRO::Network::Api;

// The clock of this stage starts at 20 seconds, so two-second turns make the ten turns that the
// tests count. WatchTurns has the same 20 built in and works only for a stage with that clock.
constexpr int kStage = 1104;

// Makes Remaining public so that WatchTurns, a free function outside the fixture, can read the
// battle clock.
class BattleFlowTest : public BattleTest {
 public:
  using BattleTest::Remaining;
};

/// The stars of a winning score on stage 1104: steps at 200, 1,200 and 2,400.
int StarsFor(int score) { return score >= 2400 ? 3 : score >= 1200 ? 2 : score >= 200 ? 1 : 0; }

// Lets the clock run out instead of filling the gauge, so the full count of turns is played: 20
// seconds at two seconds a turn gives turn 10 with nothing remaining.
TEST_F(BattleFlowTest, ATimedBattleDancesTenTurnsAndReportsItsStars) {
  DrawAlways(50);
  Launch(kStage);
  WaitForBattle();
  EXPECT_FLOAT_EQ(Remaining(), 20);
  EXPECT_TRUE(engine::Screen::neverSleep()) << "the screen stays awake through the battle";
  // 1250 lies just past the second step of 1200, so at least two stars are certain. The dancers'
  // own turns may add to it, which is why the report is checked with a lower bound and its stars
  // are worked out from the reported score.
  ScoreController::player()->ScoreVariation(1250);
  driver.Seconds(5);
  Shot("battle_running");
  driver.WaitUntil([] { return !BattleSystem::IsInBattle(); });
  EXPECT_EQ(BattleSystem::Instance()->GetTurn(), 10);
  EXPECT_FLOAT_EQ(Remaining(), 0);
  ConfirmResult();
  WaitForMap();
  const auto body = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(body.part_id, kStage);
  EXPECT_EQ(body.result_type, 1);
  EXPECT_GE(body.score, 1250);
  EXPECT_EQ(body.star, StarsFor(body.score));
  EXPECT_EQ(body.combo, 0);
  EXPECT_EQ(body.battle_cut, 0);
  EXPECT_TRUE(CurrentOption().IsWin);
  // The map learns the stars from CurrentOption and the server from the report, so the two must
  // agree.
  EXPECT_EQ(CurrentOption().MissionCount, body.star);
  EXPECT_FALSE(engine::Screen::neverSleep()) << "the system decides again once the battle is gone";
}

// The grade is read on the very step at which the turn counter reaches 1. It must therefore reach
// the dancers with the start of the turn, not later when the turn's score falls due.
TEST_F(BattleFlowTest, BothSidesDancersHearTheirTurnsGradeAsTheTurnBegins) {
  using TAVRO::SceneBattle::BattleUI;
  using TAVRO::SceneBattle::ScoreGrade;
  DrawAlways(50);
  Launch(kStage);
  WaitForBattle();
  driver.WaitUntil([] { return BattleSystem::Instance()->GetTurn() == 1; });
  for (const bool side : {true, false})
    EXPECT_EQ(BattleUI::instance()->Field(side)->Chara(0)->currentGrade, ScoreGrade::NICE) << side;
}

/// The clock's time into each watched turn at which each side's turn score fell due.
struct ScoreTimes {
  // One entry per watched turn, in seconds since that turn began. The index is the turn counted
  // from the first one watched, not from the start of the battle.
  std::vector<float> player;
  std::vector<float> enemy;
};

/// Watches `count` two-second turns from turn `first` (counted from 0).
ScoreTimes WatchTurns(Driver& driver, int first, int count) {
  // Polls both totals on every step of the driver and notes when each one changes. The times are
  // therefore only as fine as one step, and the caller has to allow for that.
  ScoreTimes times;
  // A turn's score is due from the moment it waits for the display to add it.
  int player = ScoreController::player()->GetScoreIncludWait();
  int enemy = ScoreController::enemy()->GetScoreIncludWait();
  // Keeps only the first change of a turn: in turn 0 the empty list takes an entry, and a second
  // change then finds size 1 and is dropped. A turn without a change leaves the list short, so
  // later turns no longer match its size either, and the callers' size checks fail.
  const auto note = [](int& last, int now, std::vector<float>& at, int turn, float into) {
    if (now == last) return;
    // Updated before the turn is checked, so changes in turns ahead of the watched ones are
    // absorbed and not charged to the first watched turn.
    last = now;
    if (turn >= 0 && static_cast<int>(at.size()) == turn) at.push_back(into);
  };
  driver.WaitUntil([&] {
    // Turns the countdown into a turn and a place within it. With 12.7 seconds remaining, 7.3 have
    // passed, which is turn 3 and 1.3 seconds into it.
    const float elapsed = 20 - BattleFlowTest::Remaining();
    const int turn = static_cast<int>(elapsed / 2);
    const float into = elapsed - static_cast<float>(turn) * 2;
    note(player, ScoreController::player()->GetScoreIncludWait(), times.player, turn - first, into);
    note(enemy, ScoreController::enemy()->GetScoreIncludWait(), times.enemy, turn - first, into);
    // Stops on the first step of the turn after the last watched one, so that turn is already
    // running when the caller goes on.
    return turn >= first + count;
  });
  return times;
}

// Measures the same battle twice: first with the dancers' beat events in place, then with them
// removed, which leaves the deadlines alone to release the score.
TEST_F(BattleFlowTest, EachTwoSecondTurnScoresOnTheDancersBeatAndAtTheLatestOnItsSidesDeadline) {
  DrawAlways(50);
  Launch(kStage);
  WaitForBattle();
  const ScoreTimes beats = WatchTurns(driver, 0, 3);
  ASSERT_EQ(beats.player.size(), 3);
  ASSERT_EQ(beats.enemy.size(), 3);
  for (size_t turn = 0; turn < 3; ++turn) {
    // With the beat in charge only an upper limit holds: a score may come at any time up to its
    // side's deadline, 1.3 seconds for the player and 1.7 for the rival.
    EXPECT_LE(beats.player[turn], 1.3f) << turn;
    EXPECT_LE(beats.enemy[turn], 1.7f) << turn;
  }

  // Dancers that never reach their beat leave the score to the turn's deadlines.
  for (const bool side : {true, false})
    for (int position = 0; position < 3; ++position)
      TAVRO::SceneBattle::BattleUI::instance()
          ->Field(side)
          ->Chara(position)
          ->RegistUpdateScoreEvent(nullptr);
  // The first watch returned inside turn 3, which had begun before the beat events were removed.
  // Turn 4 is the first to run wholly without them.
  const ScoreTimes deadlines = WatchTurns(driver, 4, 2);
  ASSERT_EQ(deadlines.player.size(), 2);
  ASSERT_EQ(deadlines.enemy.size(), 2);
  for (size_t turn = 0; turn < 2; ++turn) {
    // The score must now land on the deadline itself and not merely before it. The 0.05 covers the
    // step between two polls.
    EXPECT_NEAR(deadlines.player[turn], 1.3f, 0.05f) << turn;
    EXPECT_NEAR(deadlines.enemy[turn], 1.7f, 0.05f) << turn;
  }
}

// Plays the loss twice in one run, because the second game over has to be built for its own battle
// and must not depend on anything the first one left behind.
TEST_F(BattleFlowTest, EveryLostBattleShowsTheGameOverWithThisBattlesTipAndLeavesForTheMap) {
  DrawAlways(50);
  for (const int battle : {1, 2}) {
    SCOPED_TRACE(battle);
    Launch(kStage);
    WaitForBattle();
    // Forces the loss from the rival's side; the player's score gets no help in this test.
    ScoreController::enemy()->ScoreVariation(1000);
    ConfirmResult();
    driver.WaitFor(ByText("Defeated"));
    driver.Frames(30);
    Shot(battle == 1 ? "battle_game_over" : "battle_game_over_second");
    EXPECT_TRUE(driver.IsVisible(ByText("Cards whose attribute matches")));
    driver.Tap("GameOverScreen/GiveUp");
    WaitForMap();
    // A loss is still reported through quest/endBattle, with result 2 where a win has 1, and it
    // brings no stars.
    EXPECT_EQ(server.LastBody<Api::QuestEndBattle>().result_type, 2);
    EXPECT_FALSE(CurrentOption().IsWin);
    EXPECT_EQ(CurrentOption().MissionCount, 0);
  }
}

// The second argument of Launch asks for the cut battle. There is no WaitForBattle here since no
// turn is danced and the result comes straight away.
TEST_F(BattleFlowTest, ACutBattleWinsWithThreeStarsWithoutATurn) {
  Launch(kStage, true);
  ConfirmResult();
  WaitForMap();
  const auto body = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(body.result_type, 1);
  EXPECT_EQ(body.star, 3);
  EXPECT_EQ(body.battle_cut, 1);
  EXPECT_TRUE(CurrentOption().IsWin);
  EXPECT_EQ(CurrentOption().MissionCount, 3);
  // The win and its stars must outlast the battle for the map to read, but the cut flag must not,
  // or it would carry over to the next launch.
  EXPECT_FALSE(CurrentOption().IsBattleCut) << "the next battle is danced again";
}

}  // namespace

namespace {

using TAVRO::SceneBattle::ActiveSkillController;
using TAVRO::SceneBattle::CharaPosition;
using TAVRO::SceneBattle::UI::BattleCutInSkillUI;

// 2400 is the third step in StarsFor. No frame runs between the score change and the two checks,
// so the finish has to be in force by the time ScoreVariation returns.
TEST_F(BattleFlowTest, AFullGaugeEndsTheBattleAtOnceWithThreeStars) {
  Launch(kStage);
  WaitForBattle();
  ScoreController::player()->ScoreVariation(2400);
  EXPECT_TRUE(BattleSystem::Flags().IsBattleFinish);
  EXPECT_FALSE(BattleSystem::IsInBattle()) << "the notices need not wait for the rest of the scene";
  ConfirmResult();
  WaitForMap();
  const auto body = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(body.result_type, 1);
  EXPECT_EQ(body.star, 3);
}

TEST_F(BattleFlowTest, AStageWithoutItsRowStopsAtTheErrorDialogAndReturnsToTheMap) {
  startsOnServer = false;
  Launch(9999);
  driver.WaitFor(ByText("Battle stopped"));
  TakeErrors();
  driver.Tap(ByText("OK"));
  WaitForMap();
  // A battle that never came to run has no result, so nothing may be reported for it.
  EXPECT_EQ(server.Count("quest/endBattle"), 0);
  EXPECT_FALSE(BattleSystem::IsInBattle());
}

// Stops a battle that is already being danced, unlike the missing row, which stops it while it
// loads. Both must end on the map without a result being sent.
TEST_F(BattleFlowTest, AFailedStartStopsTheRunningBattleWithoutAReport) {
  Launch(kStage);
  WaitForBattle();
  TAVRO::Battle::ErrorStop();
  driver.Tap(ByText("OK"));
  WaitForMap();
  EXPECT_EQ(server.Count("quest/endBattle"), 0);
  // The map can be back while the dialog is still closing, so its end is awaited on its own.
  driver.WaitUntil([] { return !TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>(); },
                   "the dialog to close");
}

// The AP went on the battle's start; the part's save keeps the battle, which a resume plays
// without paying again. A stage model that will not load must leave both as they were.
TEST_F(BattleFlowTest, ADamagedStageModelStopsTheBattleWithItsDialogAndKeepsThePartSave) {
  const Path installed = dataDir() / "installed";
  // Writes seven files, test_stage0001 to test_stage0007, so that the launch meets a damaged model
  // whichever of them it picks. A .glb must begin with its format's magic word, and 4096 zero
  // bytes have none, so loading fails on content although the file exists.
  for (int sin = 1; sin <= 7; ++sin) {
    const std::string mesh = fmt::format("Battle/Stage/Mesh/test_stage{:04}", sin);
    WriteFile(installed / (mesh + ".glb"), std::string(4096, '\0'));
  }
  Resources::AddFolder(installed);
  // Runs the given function on the server's own state for the current player, bypassing the
  // network, so looking at it adds no request to those the server has received.
  const auto onServer = [&](const std::function<void(devserver::Call&)>& look) {
    server.game().Edit(TAVRO::Network::NetworkManager::PlayerId(), look);
  };
  int ap = 0;
  devserver::PlaySaves saves;
  // Fills ap and saves afresh from the server. It is called once after the start and once after
  // the stop, and the two readings are compared.
  const auto readServer = [&] {
    onServer([&](devserver::Call& call) {
      ap = devserver::CountOf(call, devserver::kApItemId);
      saves = call.Get<devserver::PlaySaves>();
    });
  };
  const auto part = New<TAVRO::Network::Api::QuestStartPart>();
  part->post_data.part_id = kStage;
  Send(part);
  const auto start = New<TAVRO::Network::Api::QuestStartBattle>();
  start->post_data.part_id = kStage;
  start->post_data.team_no = 1;
  // Without a successful start there would be no AP spent and no save to keep, and the checks at
  // the end would mean nothing.
  ASSERT_EQ(Send(start)->Status, TAVRO::Network::Status::Success);
  readServer();
  // Taken after the start has been paid for, so the later comparison rules out a second charge as
  // well as a refund.
  const int apAfterStart = ap;
  // Drops the two start requests sent above. From here on the server's list holds only what the
  // stopped battle sends, which must be nothing under quest/.
  server.ForgetReceived();
  // As a story's battle resumed from the home leaves it: the map would boot the battle again.
  TAVRO::SceneQuest::Option().isNowAdvBattle = true;
  // The start was already sent by hand. Another one from the launch would show up in the check for
  // an empty quest/ list.
  startsOnServer = false;
  Launch(kStage);
  driver.WaitFor(ByText("OK"));
  driver.Seconds(0.5f);
  Shot("battle_stage_damaged");
  driver.Tap(ByText("OK"));
  WaitForMap();
  EXPECT_FALSE(TAVRO::SceneQuest::Option().isNowAdvBattle)
      << "the map is shown, rather than the same battle booted again";
  EXPECT_TRUE(server.received("quest/").empty()) << "the battle was neither lost nor ended";
  readServer();
  EXPECT_EQ(ap, apAfterStart);
  EXPECT_EQ(saves.part.id, kStage);
  EXPECT_EQ(saves.part.battle_status,
            ToInt(TAVRO::Network::Response::PartSave::BattleStatus::IN_PROGRESS));
}

// Uses two player skills and one rival skill so close together that they overlap, then follows the
// cut-ins until the chain is over. The same chain length must be found in the controller and in
// the report.
TEST_F(BattleFlowTest, SkillsUsedTogetherChainWhileTheClockStandsStill) {
  Launch(kStage);
  WaitForBattle();
  const auto skills = ActiveSkillController::instance();
  // A tap is refused until the gauge is full, so each of the three dancers used below is filled
  // first.
  skills->AddSkillTime(true, 0, 100);
  skills->AddSkillTime(true, 1, 100);
  skills->AddSkillTime(false, 0, 100);
  std::vector<bool> cutIns;
  // A cut-in still leaves while the next one comes in.
  std::vector<Ref<BattleCutInSkillUI>> seen;
  // Below zero means not read yet; the first poll stores the time at which the clock is expected
  // to stand.
  float clock = -1;
  bool clockMoved = false;
  driver.Tap("PlayerTeam/PlayerCentre");
  driver.Frames(10);
  driver.Tap("PlayerTeam/PlayerLeft");
  BattleSystem::EnemySkill(CharaPosition::CENTER);
  driver.Frames(20);
  Shot("battle_chain_words");
  // The cut-ins' root hides between activations.
  const Ref<GameObject> cutInRoot = GameObject::Find("CutIns");
  driver.WaitUntil([&] {
    // Hidden objects are searched too, since a cut-in may be inactive at the moment of a poll. One
    // whose charaNo is still negative has no dancer yet and is passed over, and seen keeps each
    // object from being counted again on later polls.
    for (const auto& shown : cutInRoot->GetComponentsInChildren<BattleCutInSkillUI>(true))
      if (shown->charaNo >= 0 && std::ranges::find(seen, shown) == seen.end()) {
        seen.push_back(shown);
        cutIns.push_back(shown->isPlayer);
      }
    if (clock < 0) clock = Remaining();
    // Compared for exact equality and only while a skill is in use: a clock that stands still
    // returns the very same number, and once the chain is over it may move again.
    clockMoved = clockMoved || (skills->isUseSkill && Remaining() != clock);
    // The second condition keeps the wait from ending before the first cut-in has appeared, when
    // no skill may be in use yet.
    return !skills->isUseSkill && !cutIns.empty();
  });
  // The order of the requests is kept: the player's centre, the player's left, then the rival.
  EXPECT_THAT(cutIns, ::testing::ElementsAre(true, true, false));
  EXPECT_FALSE(clockMoved);
  EXPECT_EQ(skills->myMaxChainNum, 3);
  ScoreController::player()->ScoreVariation(2400);
  ConfirmResult();
  WaitForMap();
  EXPECT_EQ(server.LastBody<Api::QuestEndBattle>().chain_count, 3);
}

// The counterpart to the gauge filled with no skill running, which ends the battle at once. Here
// the end must hold back until isUseSkill has dropped.
TEST_F(BattleFlowTest, AGaugeFilledDuringTheCutInsEndsTheBattleOnlyAfterThem) {
  using TAVRO::SceneBattle::SceneBattle;
  Launch(kStage);
  WaitForBattle();
  const auto skills = ActiveSkillController::instance();
  skills->AddSkillTime(true, 0, 100);
  driver.Tap("PlayerTeam/PlayerCentre");
  const Ref<GameObject> cutIns = GameObject::Find("CutIns");
  driver.WaitUntil(
      [&] {
        for (const auto& shown : cutIns->GetComponentsInChildren<BattleCutInSkillUI>())
          if (shown->charaNo >= 0) return true;
        return false;
      },
      "the cut-ins");
  // Far beyond the last star step, so the gauge is certainly full while the cut-in is still on
  // show.
  ScoreController::player()->ScoreVariation(100000);
  const Ref<SceneBattle> scene = GameObject::Find("SceneBattle")->GetComponent<SceneBattle>();
  bool endedUnderCutIns = false;
  driver.WaitUntil(
      [&] {
        // The state is left for the end as soon as a switch begins.
        const bool ended = scene->isNextSequence;
        // Both flags are read in the same step and the result is kept, so one step with the switch
        // begun under a running skill is enough to fail.
        endedUnderCutIns = endedUnderCutIns || (ended && skills->isUseSkill);
        return ended;
      },
      "the battle's end");
  EXPECT_FALSE(endedUnderCutIns);
}

TEST_F(BattleFlowTest, ACutInNamesThePassiveSkillItSetOffOnlyWhenTheMasterKnowsIt) {
  using TAVRO::SceneBattle::BattleUI;
  using TAVRO::SceneBattle::PassiveSkillController;
  Launch(kStage);
  WaitForBattle();
  // The expected text comes from the passive skill icon of the player's dancer 0. It stays the
  // same for both calls of shows, so only the id handed to the cut-in decides whether the name
  // appears.
  const auto icon = PassiveSkillController::instance()->GetActiveSkillIconNoByChara(0, true);
  const std::string name =
      PassiveSkillController::GetPassiveSkillEffectName(icon.categoryNo, icon.skillNo);
  const auto& rows = TAVRO::Network::ResponseCache::Tables().master_passive_skill.list;
  ASSERT_FALSE(rows.empty());
  // Builds a real cut-in for the id, looks for the name among all its texts, hidden ones included,
  // and destroys it so that the next call does not find the old one in its place.
  const auto shows = [&](int passiveSkillId) {
    BattleCutInSkillUI::CutInData data;
    data.SetData(1, 100, true, "Skill", false, passiveSkillId, 0);
    const Ref<BattleCutInSkillUI> cutIn = BattleUI::instance()->SkillCutin(data);
    bool named = false;
    for (const auto& text : cutIn->gameObject()->GetComponentsInChildren<Text>(true))
      named = named || text->text == name;
    Destroy(cutIn->gameObject());
    return named;
  };
  EXPECT_TRUE(shows(rows[0]->passive_skill_id));
  EXPECT_FALSE(shows(999999)) << "no row, no name";
}

TEST_F(BattleFlowTest, TheLoaderKeepsEachPlayerCardsCutInArt) {
  Launch(kStage);
  WaitForBattle();
  for (const auto& card :
       TAVRO::SceneBattle::CharacterDataStorage::player()->teamData()->sortedChara()) {
    // A place without a card is null in the sorted list and has no art to look up.
    if (!card) continue;
    EXPECT_TRUE(TAVRO::SceneBattle::Loader::BattleLoader::GetCutInCardResource(
        card->master().card_code, card->row().image_no))
        << card->master().card_code;
  }
  // The getter only looks up what was loaded. An unknown character gives an empty result and does
  // not start a load.
  EXPECT_FALSE(TAVRO::SceneBattle::Loader::BattleLoader::GetCutInCharaResource(999))
      << "never asked for";
  // A card shown after blooming has its own cut-in, kept apart from the first.
  using TAVRO::SceneBattle::Loader::BattleLoader;
  Run(BattleLoader::LoadCutIn("c001", 0));
  Run(BattleLoader::LoadCutIn("c001", 1));
  const Ref<Texture> first = BattleLoader::GetCutInCardResource("c001", 0);
  const Ref<Texture> bloomed = BattleLoader::GetCutInCardResource("c001", 1);
  // Checked before the comparison, because a picture that failed to load would also differ from
  // one that did.
  ASSERT_TRUE(first && bloomed);
  EXPECT_NE(first, bloomed);
}

TEST_F(BattleFlowTest, AMoviePlayerIsMadeOncePerPositionAndAMissingOneCountsAsFailed) {
  using TAVRO::SceneBattle::MovieSystem;
  Launch(kStage);
  WaitForBattle();
  const bool had = MovieSystem::Exist(true, 2);
  // TryCreateMoviePlayer returns true only when it makes a player. If the launch already made one,
  // had is true and the call must return false; if not, it must return true. Either way the
  // position is taken afterwards.
  EXPECT_NE(MovieSystem::TryCreateMoviePlayer(true, 2), had);
  EXPECT_FALSE(MovieSystem::TryCreateMoviePlayer(true, 2)) << "the position has its player";
  EXPECT_FALSE(MovieSystem::IsError(true, 2)) << "nothing was prepared yet";
  // A missing player reads as an error, so a caller can fall back to the still cut-in without
  // asking first whether a player exists.
  EXPECT_TRUE(MovieSystem::IsError(false, 1)) << "no player for that position";
}

/// Whether the cut-in's own side is playing `clip`.
bool PlaysClip(const BattleCutInSkillUI& cutIn, std::string_view clip) {
  // The object can carry several animations, and any one of them playing the clip counts. Its
  // children are not searched.
  const auto anims = cutIn.gameObject()->GetComponents<engine::Animation>();
  return std::ranges::any_of(anims, [&](const auto& anim) { return anim->IsPlaying(clip); });
}

TEST_F(BattleFlowTest, AnAnimatedCardsCutInShowsItsMovieUntilTheMovieFails) {
  using TAVRO::SceneBattle::CharacterDataStorage;
  using TAVRO::SceneBattle::MovieSystem;
  Launch(kStage);
  WaitForBattle();
  const auto master =
      CharacterDataStorage::player()->teamData()->sortedChara().at(0)->master_charaCard();
  // The flag is changed on the card's master row itself, so the old value is kept here and put
  // back at the end.
  const int wasAnime = master->is_anime;
  master->is_anime = 1;
  // Find needs a player at this position. The result is ignored because it does not matter whether
  // the player was made now or before.
  MovieSystem::TryCreateMoviePlayer(true, 0);
  struct Case {
    bool failed;
    std::string_view clip;
  };
  // A failure stays with the player, so the working movie comes first.
  for (const Case& c : {Case{false, BattleCutInSkillUI::InAnimMovie_player},
                        Case{true, BattleCutInSkillUI::InAnim_player}}) {
    SCOPED_TRACE(c.clip);
    // Sets the outcome by hand, so no real movie has to play or fail. A working movie must give
    // IsMovie and the movie clip, a failed one the plain clip.
    MovieSystem::Find(true, 0)->IsError = c.failed;
    BattleCutInSkillUI::CutInData data;
    data.SetData(1, 100, true, "Skill", false, -1, 0);
    const auto cutIn = BattleSystem::Instance()->battleUI->SkillCutin(data);
    ASSERT_TRUE(cutIn);
    EXPECT_EQ(cutIn->IsMovie, !c.failed);
    EXPECT_TRUE(PlaysClip(*cutIn, c.clip));
    // The old cut-in goes and one frame passes, so the next case starts without it.
    Destroy(cutIn->gameObject());
    driver.Frames(1);
  }
  master->is_anime = wasAnime;
}

// No skill time is added here, so the gauge has only what the few moments since the start gave it.
// The five frames give a wrongly accepted tap time to show.
TEST_F(BattleFlowTest, ATapIsRefusedBeforeTheGaugeIsFull) {
  Launch(kStage);
  WaitForBattle();
  driver.Tap("PlayerTeam/PlayerCentre");
  driver.Frames(5);
  EXPECT_FALSE(ActiveSkillController::instance()->isUseSkill);
}

}  // namespace

namespace {

using TAVRO::SceneBattle::StageData;

// This stage has a clock of 40 seconds, hence 20 turns. Reaching exactly 20 also shows that the
// change of stage neither swallows a turn nor adds one.
TEST_F(BattleFlowTest, ABossStageChangesItsStageOnceHalfWayAndStandsStillMeanwhile) {
  DrawAlways(99);
  Launch(1107);
  WaitForBattle();
  EXPECT_FLOAT_EQ(Remaining(), 40);
  EXPECT_EQ(BattleSystem::stageData().mainSins, 3);
  // Leaves room for the 40 seconds of the clock and for the time in which the battle stands still
  // during the change.
  driver.timeLimit = 90;
  int changes = 0;
  float stoodStill = 0;
  bool wasChanging = false;
  driver.WaitUntil([&] {
    const bool changing = BattleSystem::Instance()->isStageChangeNow;
    // Counts the step from unchanging to changing and not the steps spent in it, so one long
    // change counts once.
    if (changing && !wasChanging) ++changes;
    // Adds up the frame times spent inside the change; together they must come to at least 1.5
    // seconds.
    if (changing) stoodStill += Time::deltaTime();
    wasChanging = changing;
    return !BattleSystem::IsInBattle();
  });
  EXPECT_EQ(changes, 1);
  EXPECT_GE(stoodStill, 1.5f);
  EXPECT_EQ(BattleSystem::stageData().mainSins, 5);
  EXPECT_EQ(BattleSystem::Instance()->GetTurn(), 20);
}

TEST_F(BattleFlowTest, FeverIsTriedOnceAtEightSecondsAndMakesEveryFreeDancerCritical) {
  DrawAlways(0);
  Launch(kStage);
  WaitForBattle();
  int fevers = 0;
  bool wasFever = false;
  bool allCritical = false;
  driver.WaitUntil([&] {
    const bool fever = BattleSystem::Flags().isFever;
    // Looks only at the moment the fever begins. By then the clock must be down to 8 seconds or
    // less, and a second beginning would raise the count to 2.
    if (fever && !wasFever) {
      ++fevers;
      EXPECT_LE(Remaining(), 8);
    }
    wasFever = fever;
    // The dance types are read only on the step that opens a turn. Each later turn under fever
    // overwrites the result, so the last one read is the one that is checked.
    if (fever && BattleSystem::Flags().IsBeginningTurn)
      allCritical =
          ScoreController::player()->danceType1 == TAVRO::SceneBattle::DanceType::Critical &&
          ScoreController::player()->danceType2 == TAVRO::SceneBattle::DanceType::Critical &&
          ScoreController::player()->danceType3 == TAVRO::SceneBattle::DanceType::Critical;
    return !BattleSystem::IsInBattle();
  });
  EXPECT_EQ(fevers, 1);
  EXPECT_TRUE(allCritical);
  EXPECT_FALSE(BattleSystem::Flags().isFever) << "the fever ends with the clock";
}

}  // namespace

namespace {

using TAVRO::SceneBattle::PassiveSkillController;
using TAVRO::SceneBattle::Loader::BattleLoader;

TEST_F(BattleFlowTest, TheMemoryCardsSkillsSlideInOneAfterAnotherAtTheStart) {
  Launch(kStage);
  std::vector<float> shownAt;
  bool shoot = false;
  driver.WaitUntil([&] {
    const Ref<GameObject> row = GameObject::Find("PlayerPassives");
    // Before the row exists the count is 0. Once it does, one icon in it is left out of the count,
    // so a row holding a single icon still counts as nothing shown.
    const int shown =
        row ? static_cast<int>(
                  row->GetComponentsInChildren<TAVRO::SceneBattle::UI::BattlePassiveSkillIconUI>()
                      .size()) -
                  1
            : 0;
    while (static_cast<int>(shownAt.size()) < shown) {
      shownAt.push_back(Time::time());
      if (shownAt.size() == 1) shoot = true;
    }
    return shoot || (BattleSystem::IsInBattle() && Remaining() < 18);
  });
  driver.Seconds(0.4f);
  Shot("battle_memory_skills");
  driver.WaitUntil([] { return BattleSystem::IsInBattle() && Remaining() < 18; });
  ASSERT_FALSE(shownAt.empty());
  for (size_t bar = 1; bar < shownAt.size(); ++bar) EXPECT_GT(shownAt[bar], shownAt[bar - 1]);
}

/// The master characters of a side's cards, in place order.
std::vector<int> CharactersOf(bool isPlayer) {
  std::vector<int> ids;
  for (const auto& card :
       TAVRO::SceneBattle::CharacterDataStorage::instance(isPlayer)->teamData()->sortedChara())
    if (card) ids.push_back(card->master().chara_id);
  // Empty places are skipped, so the list can be shorter than the row of places, and an index in
  // it is not a place number.
  return ids;
}

// The frogs must be there for both sides as soon as the battle runs, although no skill has been
// used yet. Textures for a skill that is not in play must stay unloaded.
TEST_F(BattleFlowTest, ARivalWhoseSkillTurnsDancersIntoFrogsHasEveryCharactersFrogLoadedFirst) {
  Launch(1106);
  WaitForBattle();
  for (const bool side : {true, false}) {
    for (const int chara : CharactersOf(side)) {
      SCOPED_TRACE(chara);
      const auto* looks = BattleLoader::GetCharaResourceSkill(chara);
      ASSERT_NE(looks, nullptr);
      EXPECT_TRUE(looks->flogTex) << "each character has a frog of its own";
      EXPECT_FALSE(looks->zombiesTex) << "no zombie skill is in play";
    }
  }
  // Two characters have two different frog textures, unlike the scarecrow, which is a single
  // picture for everyone.
  EXPECT_NE(BattleLoader::GetCharaResourceSkill(1)->flogTex,
            BattleLoader::GetCharaResourceSkill(2)->flogTex);
}

TEST_F(BattleFlowTest, TheLoaderKeepsEachPictureOnceAndOnlyForItsOwnBattle) {
  using Type = TAVRO::Data::CardEnums::PassiveSkillType;
  constexpr int kScarecrow = static_cast<int>(Type::scarecrow);
  Launch(kStage);
  WaitForBattle();
  // The rivals of the first battle leave their third place empty, which its figure stands in.
  const auto* empty = BattleLoader::GetCharaResource(0);
  EXPECT_NE(empty, nullptr);
  // Loads the scarecrow on top of what the battle already holds. The entry for character 0 must
  // come back at the same address, which shows it was neither loaded twice nor moved.
  Run(BattleLoader::LoadCharaSkillChange({1, 2}, {kScarecrow}));
  const auto* figure = BattleLoader::GetCharaResource(0);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure, empty) << "the scarecrow is the empty place's figure, kept once";
  ASSERT_TRUE(figure->waitPoseTex);
  EXPECT_FALSE(figure->NormalTex) << "the empty-slot figure has only its waiting pose";
  for (const int chara : {1, 2})
    EXPECT_EQ(BattleLoader::GetCharaResourceSkill(chara)->scarecrowTex, figure->waitPoseTex)
        << "every character shares the one scarecrow";
  const int rival = BattleSystem::GetCharaBattleImage(false, 0);
  const auto* poses = BattleLoader::GetCharaResource(rival);
  ASSERT_NE(poses, nullptr);
  EXPECT_TRUE(poses->NicePoseTex);
  EXPECT_FALSE(poses->GreatPoseTex) << "a rival has no GREAT or skill pose";
  EXPECT_FALSE(poses->SkillPoseTex);
  // An id that was never loaded gives a null pointer, so callers have to check before reading a
  // pose.
  EXPECT_EQ(BattleLoader::GetCharaResource(1234567), nullptr);

  ScoreController::player()->ScoreVariation(2400);
  ConfirmResult();
  WaitForMap();
  // Only the id is used from here on. The pointers fetched above lead into the loader's store,
  // which is emptied along with the battle.
  EXPECT_EQ(BattleLoader::GetCharaResource(rival), nullptr) << "the pictures go with the battle";
}

TEST_F(BattleFlowTest, AConfusedDancersBadDanceCountsTheConfusionsStillToStartToo) {
  using Type = TAVRO::Data::CardEnums::PassiveSkillType;
  using End = TAVRO::Data::CardEnums::PassiveSkillEndType;
  DrawAlways(99);  // Every confused dancer dances badly, every turn is GREAT.
  Launch(kStage);
  WaitForBattle();
  const auto passive = PassiveSkillController::instance();
  // Puts a passive skill straight into the list of valid ones, aimed at one of the player's
  // dancers, without waiting for a card to set it off. Only the fields filled here are set, and
  // each call makes its own master row, so the effects do not share values.
  const auto effect = [&](Type type, int position, int value, End end, float startTime) {
    PassiveSkillController::SkillData made;
    made.SetData(position, false, PassiveSkillController::TieType::chara);
    made.skill = MakeShared<TAVRO::Network::Response::MasterPassiveSkill::List>();
    made.skill->effect_type = ToInt(type);
    made.skill->target_num = position;
    made.skill->end_type = ToInt(end);
    made.skill->effect_time = -1;
    made.value = value;
    made.isTargetPlayer = true;
    made.targetCharaNo = position;
    made.startTime = startTime;
    passive->ValidSkills.push_back(made);
  };
  // Only the centre dances; its confusion in force is slight, the one still to come is not.
  effect(Type::paralysis, 1, 1, End::Time, 100);
  effect(Type::paralysis, 2, 1, End::Time, 100);
  effect(Type::Confusion, 0, 10, End::Time, 100);
  // The two confusions come to 1010 together. If only the 10 already in force were counted, most
  // of the centre's share would remain and the score would rise.
  effect(Type::Confusion, 0, 1000, End::turnRoundUp, 99);
  const auto player = ScoreController::player();
  const int before = player->GetScore();
  const int turn = BattleSystem::Instance()->GetTurn();
  // Three more turns pass, so the comparison does not rest on a turn that had already begun when
  // the effects were added.
  driver.WaitUntil([&] { return BattleSystem::Instance()->GetTurn() >= turn + 3; });
  EXPECT_LE(player->GetScore(), before) << "the centre's share is taken away whole";
}

TEST_F(BattleFlowTest, AFrogCannotUseItsSkill) {
  Launch(kStage);
  WaitForBattle();
  const auto passive = PassiveSkillController::instance();
  PassiveSkillController::SkillData frog;
  frog.SetData(0, false, PassiveSkillController::TieType::chara);
  frog.skill = MakeShared<TAVRO::Network::Response::MasterPassiveSkill::List>();
  frog.skill->effect_type = ToInt(TAVRO::Data::CardEnums::PassiveSkillType::frog);
  frog.skill->target_num = 0;
  frog.value = 1;
  frog.isTargetPlayer = true;
  frog.targetCharaNo = 0;
  passive->ValidSkills.push_back(frog);
  // The gauge is full, so the refusal can only come from the frog. Without this line the tap would
  // be refused for the empty gauge and the test would prove nothing.
  ActiveSkillController::instance()->AddSkillTime(true, 0, 100);
  driver.Tap("PlayerTeam/PlayerCentre");
  driver.Frames(5);
  EXPECT_FALSE(ActiveSkillController::instance()->isUseSkill);
}

}  // namespace

namespace {

TEST_F(BattleFlowTest, AThreeStarWinGivesTheServersMeetingChance) {
  // Clears the fixture's own value before the launch, so the chance read below is the one the
  // server sends.
  meetingChance.reset();
  Launch(kStage);
  WaitForBattle();
  ScoreController::player()->ScoreVariation(2400);
  // 2400 fills the gauge, which gives the three stars that the meeting chance is asked for. Both
  // values are read at once, without leaving the battle.
  EXPECT_EQ(BattleSystem::GetMissionCnt(), 3);
  EXPECT_FLOAT_EQ(BattleSystem::GetToMeetingPercentage(), 80)
      << "the server's setting, not the default";
}

}  // namespace
