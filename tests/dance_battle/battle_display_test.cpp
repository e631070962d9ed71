/*
 * Runs a battle and checks what its screen shows: dancers, score gauges, hearts, skill words,
 * status effects and glow sticks. Most tests call Enter, which launches a stage and keeps the
 * battle's UI root, then change state through the controllers or the UI and drive frames until the
 * display has caught up. Those that compare score totals before and after a step first call
 * StopTheTurns, because a running turn would add points of its own. Scores, skills, flags and team
 * data are reached through static accessors, so a test changes the same state that the battle
 * works on. Checks of plain naming rules need no battle.
 */
#include <gmock/gmock.h>

#include "dance_battle/display/buffs/battle_buff_icon_ui.h"
#include "dance_battle/display/character/character_animation.h"
#include "dance_battle/display/character/character_control.h"
#include "dance_battle/display/field/field_controller.h"
#include "dance_battle/display/gauge/battle_skill_gauge_ui.h"
#include "dance_battle/display/hearts/battle_heart_root_ui.h"
#include "dance_battle/display/hearts/battle_heart_ui.h"
#include "dance_battle/display/score/battle_score_skill_ui.h"
#include "dance_battle/display/score/battle_score_ui.h"
#include "dance_battle/display/sticks/battle_cyalumes_ui.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/ui/active_skill_word_controller.h"
#include "dance_battle/ui/battle_ui.h"
#include "engine/anim/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/dance_battle/battle_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::SceneBattle::ActiveSkillController;
using TAVRO::SceneBattle::BattleHeartRootUI;
using TAVRO::SceneBattle::BattleHeartUI;
using TAVRO::SceneBattle::BattleSystem;
using TAVRO::SceneBattle::BattleUI;
using TAVRO::SceneBattle::CharaPosition;
using TAVRO::SceneBattle::ScoreController;
using TAVRO::SceneBattle::Character::CharacterAnimation2;
using TAVRO::SceneBattle::Character::CharacterControl;
using TAVRO::SceneBattle::UI::BattleBuffIconUI;
using TAVRO::SceneBattle::UI::BattleCyalumesStickUI;
using TAVRO::SceneBattle::UI::BattleGaugeUI;
using TAVRO::SceneBattle::UI::BattleScoreChainUIAnimation;
using TAVRO::SceneBattle::UI::BattleScoreUI;
using State = CharacterAnimation2::State;

constexpr int kDisplayStage = 1104;
/// A stage whose rival can turn dancers into frogs, so that their pictures are loaded.
constexpr int kFrogStage = 1106;

class BattleDisplayTest : public BattleTest {
 protected:
  // Has to come first in a test that uses ui, which is empty until the battle is up. The touch
  // block is lifted so that the presses and taps sent by the driver can reach the battle.
  void Enter(int stage = kDisplayStage) {
    Launch(stage);
    WaitForBattle();
    TAVRO::Common::Loading::LoadingManager::SetTouchBlock(false);
    ui = BattleUI::instance();
  }
  /// The clock stands still, as it does for a skill, so no turn scores meanwhile.
  void StopTheTurns() {
    BattleSystem::Instance()->battleTimer->StopTimer();
    // The dance under way still reaches its beat and scores its turn.
    driver.Seconds(2);
    // Stopping the timer is not enough: hearts may still be on screen and either side may still
    // have a score waiting. Only when all three are clear does a score read by the test stay put
    // until the test changes it.
    driver.WaitUntil(
        [] {
          return BattleHeartRootUI::heartNum() == 0 && !ScoreController::player()->isWait &&
                 !ScoreController::enemy()->isWait;
        },
        "the last turn to settle");
  }
  // Looks at the whole parent chain, so an active object under a hidden parent counts as not
  // shown. A null reference also counts as not shown, which means that a negative check passes for
  // an object that does not exist.
  static bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
  // Screen coordinates, as the driver's press and move calls take them.
  static Vec2 Centre(const Ref<BattleHeartUI>& heart) {
    return engine::ScreenRect(*heart->getRect()).center();
  }
  static std::vector<Ref<BattleHeartUI>> HeartsShown() {
    std::vector<Ref<BattleHeartUI>> shown;
    // The root holds its hearts weakly, so one that is already gone fails to lock and is left out.
    // The result keeps the root's order, which the tests on shares and colours rely on.
    for (const auto& heart : BattleHeartRootUI::Hearts())
      if (const auto alive = heart.Lock()) shown.push_back(alive);
    return shown;
  }
  Ref<BattleUI> ui;
};

/// The first battle's two rivals leave their right place empty: the stand-in figure holds it,
/// with no skill gauge and nothing that reads as one.
TEST_F(BattleDisplayTest, AnEmptyPlaceShowsItsStandInWithoutAGauge) {
  using TAVRO::SceneBattle::Loader::BattleLoader;
  Enter();
  const auto enemy = ui->Field(false);
  constexpr int kEmpty = 2;
  ASSERT_TRUE(TAVRO::SceneBattle::CharacterDataStorage::enemy()->IsEmpty(kEmpty));
  const auto* standIn = BattleLoader::GetCharaResource(0);
  ASSERT_NE(standIn, nullptr);
  const Ref<CharacterControl> empty = enemy->Chara(kEmpty);
  EXPECT_EQ(empty->CurrentPicture(), standIn->waitPoseTex);
  EXPECT_TRUE(Shown(empty->charaImage->gameObject()));
  EXPECT_FALSE(Shown(enemy->Record(kEmpty)->GaugeUI->gameObject()));
  // The two filled places, 0 and 1, show that the gauge is hidden for the empty place alone and
  // not for the whole side.
  for (int pos = 0; pos < kEmpty; ++pos) {
    EXPECT_TRUE(Shown(enemy->Record(pos)->GaugeUI->gameObject())) << "a rival's gauge, " << pos;
  }
  // A status sent to the empty place falls on no card: the stand-in shows none of it.
  enemy->CharaParalysis(kEmpty);
  enemy->CharaSleep(kEmpty, true);
  enemy->CharaPoison(kEmpty, true);
  EXPECT_FALSE(Shown(empty->paralysisEffectObj));
  EXPECT_FALSE(Shown(empty->sleepEffect));
  EXPECT_FALSE(Shown(empty->poisonEffect));
  // The picture is compared again because a status could have swapped the pose even with its
  // effect object hidden.
  EXPECT_EQ(empty->CurrentPicture(), standIn->waitPoseTex);
}

TEST_F(BattleDisplayTest, EachSideDancesItsTurnAndScoresItOnceWhateverItsBeats) {
  DrawAlways(50);
  Enter();
  const auto player = ui->Field(true);
  const auto enemy = ui->Field(false);
  driver.WaitUntil([&] { return ScoreController::player()->GetScore() > 0; }, "a scored turn");
  // The score can arrive while a dancer is between two dances, so the idle state is accepted as
  // well as a dance of the dancer's own side.
  for (int pos = 0; pos < 3; ++pos) {
    const auto name = [](const Ref<CharacterControl>& dancer) {
      return dancer->charaAnim->animator->GetCurrentStateInfo(0).name;
    };
    EXPECT_THAT(name(player->Chara(pos)),
                ::testing::AnyOf(::testing::StartsWith("Player_Dance_"), ::testing::Eq("Wait")));
    EXPECT_THAT(name(enemy->Chara(pos)),
                ::testing::AnyOf(::testing::StartsWith("Enemy_Dance_"), ::testing::Eq("Wait")));
    EXPECT_TRUE(player->Chara(pos)->CurrentPicture()) << "every dancer shows a pose";
  }
  EXPECT_EQ(ui->Gauge(true)->scoreTotalLbl->text,
            std::to_string(ScoreController::player()->GetScore()));
  Shot("battle_display_turn");

  // A second beat of the same turn counts nothing more; the next turn counts again.
  player->TurnRefresh();
  // The refresh before this call opens a new turn, and this first update uses it up, which clears
  // isWaitScore.
  player->UpdateScore();
  EXPECT_FALSE(player->isWaitScore);
  // Read after the first update and compared after the second. No frame runs in between, so a
  // change could only come from the second call.
  const bool pending = ScoreController::player()->isWait;
  player->UpdateScore();
  EXPECT_EQ(ScoreController::player()->isWait, pending);
  EXPECT_FALSE(player->isWaitScore);
}

TEST_F(BattleDisplayTest, ALeadingSideDancesInItsLeadingLookAndTheOtherShowsItsBadLook) {
  DrawAlways(50);
  Enter();
  // Half the first star's score ahead is a lead.
  ScoreController::player()->ScoreVariation(1000);
  const auto dancer = ui->Field(true)->Chara(0);
  // The expected pose comes from the loader under the picture id the battle itself uses for this
  // place, so comparing the textures tells whether the dancer switched to its own leading look.
  const auto* poses = TAVRO::SceneBattle::Loader::BattleLoader::GetCharaResource(
      BattleSystem::GetCharaBattleImage(true, 0));
  ASSERT_TRUE(poses && poses->GroovyTex);
  driver.WaitUntil([&] { return dancer->CurrentPicture() == poses->GroovyTex; },
                   "the leading look");
  const auto rival = ui->Field(false)->Chara(0);
  // The other side's look is waited for separately, since it need not change in the same frame as
  // the leader's.
  driver.WaitUntil([&] { return Shown(rival->badEffectObj); }, "the rival's bad look");
  EXPECT_FALSE(Shown(dancer->badEffectObj));
  Shot("battle_display_lead");
}

TEST_F(BattleDisplayTest, AScoreGaugeFillsInThreeStretchesAndPlaysItsFullAnimationPastTheLast) {
  Enter();
  // A separate copy of the enemy's gauge, so that the test can give it stretches of its own and
  // feed it totals that no battle score has to match.
  const auto gauge =
      BattleUI::Instantiate<BattleGaugeUI>(ui->Gauge(false)->gameObject(), ui->transform());
  gauge->Initialize(1000, 200, 100);
  struct Case {
    int total;
    float bar;
    float frames;
  };
  // The stretches end at 1000, 1200 and 1300 points, and at 83.333, 91.667 and 100 on the bar.
  // Inside a stretch the bar is linear: 500 is half of the first, 41.6665, and 1100 is half of the
  // second, 87.5. A total on a boundary belongs to the lower stretch, so 1000 still takes 30
  // frames and 1200 still takes 45.
  for (const Case& row : {Case{0, 0, 30}, Case{500, 41.6665f, 30}, Case{1000, 83.333f, 30},
                          Case{1100, 87.5f, 45}, Case{1200, 91.667f, 45}, Case{1300, 100, 60}}) {
    const auto target = gauge->TargetOf(row.total);
    EXPECT_NEAR(target.value, row.bar, 0.01f) << row.total;
    EXPECT_EQ(target.speed, row.frames) << row.total;
  }
  gauge->UpdateScore(1300);
  driver.WaitUntil([&] { return !gauge->isMove; });
  EXPECT_FLOAT_EQ(gauge->gaugeLv1->value(), 100) << "the last point fills the bar by moving";
  EXPECT_FALSE(gauge->anim->isPlaying());
  // 900 lies in the first stretch: 900 / 1000 of 83.333 is 74.9997.
  gauge->UpdateScore(900);
  driver.Frames(2);
  EXPECT_TRUE(Shown(gauge->gaugeDownEffectObj)) << "a lower total falls with its effect";
  driver.WaitUntil([&] { return !gauge->isMove; });
  EXPECT_NEAR(gauge->gaugeLv1->value(), 74.9997f, 0.01f);
  // The clip is checked before any frame is driven, so UpdateScore itself has to start it.
  gauge->UpdateScore(1301);
  EXPECT_TRUE(gauge->anim->isPlaying()) << "one point past the full score plays the full clip";
  driver.WaitUntil([&] { return !gauge->anim->isPlaying(); });
  EXPECT_FLOAT_EQ(gauge->gaugeLv1->value(), 100);

  // A stage row without stretches reads as an empty bar, not as a division by zero.
  gauge->Initialize(0, 0, 0);
  EXPECT_EQ(gauge->TargetOf(0).value, 0);
}

// A move takes its stretch's frame count however its steps add up, rising or falling.
TEST_F(BattleDisplayTest, AScoreGaugeReachesItsValueInExactlyItsStretchsFrames) {
  Enter();
  const auto gauge =
      BattleUI::Instantiate<BattleGaugeUI>(ui->Gauge(false)->gameObject(), ui->transform());
  gauge->Initialize(1000, 200, 100);
  // Each move starts where the last one ended. The frame count follows the stretch of the new
  // total and not the distance: 1000 to 1100 takes 45 frames, while the longer fall from 1250 to
  // 700 takes 30.
  for (const auto& [total, frames] : std::vector<std::pair<int, int>>{
           {500, 30}, {1000, 30}, {1100, 45}, {1250, 60}, {700, 30}, {333, 30}}) {
    const float end = gauge->TargetOf(total).value;
    gauge->UpdateScore(total);
    // Counting starts at one, so a 30 frame move has to arrive after 29 driven frames. The
    // comparison with the end value is exact, which means the last step must land on the target
    // and not just near it. The limit of twice the frames turns a bar that never arrives into a
    // failed check instead of an endless loop.
    int taken = 1;
    for (; gauge->gaugeLv1->value() != end && taken < 2 * frames; ++taken) driver.Frames(1);
    EXPECT_EQ(taken, frames) << total;
    // The next total waits for the gauge to report rest, so that no move begins on top of another.
    driver.WaitUntil([&] { return !gauge->isMove; });
  }
}

TEST_F(BattleDisplayTest, ATurnThatLosesScoreNeverShowsAGoodGrade) {
  Enter();
  ScoreController::enemy()->ScoreVariation(500);
  const auto popUps = [&] {
    // Inactive pop-ups are included, so an empty list means they are gone and not merely hidden.
    return GameObject::Find("EnemyScorePos")->GetComponentsInChildren<BattleScoreUI>(true);
  };
  // With 40 points lost, the grade GREAT has to come out as the bad label, while MISS keeps its
  // own.
  for (const auto& [grade, label] :
       {std::pair{TAVRO::SceneBattle::ScoreGrade::GREAT, "BATTLE_GRADE_BAD"},
        std::pair{TAVRO::SceneBattle::ScoreGrade::MISS, "BATTLE_GRADE_MISS"}}) {
    ui->ScoreIn(false, -40, grade);
    driver.Frames(12);
    Shot("battle_display_pop_up");
    ASSERT_FALSE(popUps().empty());
    const auto shown = popUps().back();
    EXPECT_TRUE(Shown(shown->badObj) || Shown(shown->missObj));
    EXPECT_EQ(Shown(shown->badObj), std::string(label) == "BATTLE_GRADE_BAD");
    EXPECT_EQ(shown->enemyScoreTxt->text, "-40");
    // The last pop-up must be gone before the next grade, or back() might return the old one.
    driver.WaitUntil([&] { return popUps().empty(); }, "the pop-up to go");
  }
}

TEST_F(BattleDisplayTest, HeartsSplitTheirOfferAndOnlyThoseTouchedAddToThePlayer) {
  DrawAlways(50);
  Enter();
  StopTheTurns();
  const auto hearts = ui->Hearts();
  // An offer of no points and an offer of six hearts are both refused, and neither blocks the
  // valid offer that follows.
  EXPECT_FALSE(hearts->SetHeart(0, 3));
  EXPECT_FALSE(hearts->SetHeart(100, 6));
  ASSERT_TRUE(hearts->SetHeart(100, 3));
  EXPECT_FALSE(hearts->SetHeart(100, 2)) << "one pattern at a time";
  driver.Frames(10);
  std::vector<Ref<BattleHeartUI>> shown = HeartsShown();
  ASSERT_EQ(shown.size(), 3U);
  std::vector<int> shares;
  for (const auto& heart : shown) shares.push_back(heart->getScore());
  // 100 / 3 gives 33 with one point left over. The last heart takes it, so the shares still add up
  // to the offer.
  EXPECT_THAT(shares, ::testing::ElementsAre(33, 33, 34));
  Shot("battle_display_hearts");

  // A finger slides from the first heart to the second; the third is left to fade.
  const int before = ScoreController::player()->GetScore();
  driver.Press(Centre(shown[0]));
  // The finger stays down along the way, so the second heart is collected by being slid over and
  // not by a press of its own.
  driver.MoveTo(Centre(shown[1]), 0.2f);
  driver.Release();
  driver.Frames(2);
  // 33 + 33 for the two hearts touched. The third heart's 34 must not turn up, now or after it has
  // faded.
  EXPECT_EQ(ScoreController::player()->GetScore(), before + 66);
  EXPECT_TRUE(shown[2]->isTap() == false);
  driver.WaitUntil([] { return BattleHeartRootUI::heartNum() == 0; }, "the hearts to go");
  EXPECT_EQ(ScoreController::player()->GetScore(), before + 66) << "a heart left alone is lost";
}

// In fever the hearts take the fever colours in turn; a colour that gives no heart is asked again
// by the next point, so none is skipped.
TEST_F(BattleDisplayTest, FeverHeartsTakeTheColoursInTurnOverTheHeartsPlaced) {
  DrawAlways(50);
  Enter();
  StopTheTurns();
  const auto hearts = ui->Hearts();
  // Set only after the turns have settled, so the hearts of the last ordinary turn are already
  // gone and do not mix with the fever ones.
  BattleSystem::Flags().isFever = true;
  const auto colours = [] {
    std::vector<std::string> names;
    for (const auto& heart : HeartsShown()) names.push_back(heart->gameObject()->name);
    return names;
  };
  ASSERT_TRUE(hearts->SetHeart(100, 4));
  driver.Frames(10);
  EXPECT_THAT(colours(),
              ::testing::ElementsAre("HeartFever0", "HeartFever1", "HeartFever2", "HeartFever3"));
  // Collects the hearts directly, without a finger. They have to be gone before the next offer,
  // since a second pattern is refused while one is on screen.
  for (const auto& heart : HeartsShown()) heart->Get();
  driver.WaitUntil([] { return BattleHeartRootUI::heartNum() == 0; }, "the hearts to go");

  // The third colour's template no longer makes hearts.
  DestroyImmediate(hearts->transform()->Find("HeartFever2")->GetComponent<BattleHeartUI>());
  // Init has to run again for the hearts to be made from the changed templates. The first two
  // points take colours 0 and 1; the third asks for colour 2 and gets nothing, and the fourth asks
  // for colour 2 again instead of moving on to 3. Two hearts are left, and the offer still counts
  // as accepted.
  hearts->Init();
  ASSERT_TRUE(hearts->SetHeart(100, 4));
  driver.Frames(10);
  EXPECT_THAT(colours(), ::testing::ElementsAre("HeartFever0", "HeartFever1"));
}

TEST_F(BattleDisplayTest, AnActivationSplitsItsBonusScoreAndOffersTheChainsShareAsHearts) {
  DrawAlways(50);
  Enter();
  StopTheTurns();
  const auto activation = ui->ActivationDisplay();
  const int player = ScoreController::player()->GetScore();
  // The enemy gets points before its total is read, so there is something to take the 600 from.
  ScoreController::enemy()->ScoreVariation(2000);
  const int enemy = ScoreController::enemy()->GetScore();
  activation->SetScore(1000, 1000, true, 2, 1.5f);
  driver.Frames(5);
  activation->ReflectScore(60, 1000, 1);
  // The split runs over several frames, so gains, totals and hearts are read only once it reports
  // its end.
  driver.WaitUntil([&] { return activation->ReflectScoreEnd(); }, "the split");
  // 1000 times the chain's 1.5 is 1500: the player keeps 60 % of it (900), of which the 300 the
  // chain added wait as hearts; the enemy loses what the player did not keep.
  EXPECT_THAT(activation->LastGains(), ::testing::ElementsAre(600, -600));
  // The chain added 1500 - 1000 = 500 points, and 60 % of those is the 300 held back. The player
  // gets 900 - 300 = 600 at once, and the enemy loses 1500 - 900 = 600.
  EXPECT_EQ(ScoreController::player()->GetScore(), player + 600);
  EXPECT_EQ(ScoreController::enemy()->GetScore(), enemy - 600);
  // The hearts are summed and not compared one by one, because only their total is fixed by the
  // split.
  int offered = 0;
  for (const auto& heart : HeartsShown()) offered += heart->getScore();
  EXPECT_EQ(offered, 300);
  // The factor is written with at least one decimal and without further trailing zeros: 1.5 and
  // not 1.50, but 2.0 and not 2.
  EXPECT_EQ(BattleScoreChainUIAnimation::BonusText(1.25f), "1.25");
  EXPECT_EQ(BattleScoreChainUIAnimation::BonusText(1.5f), "1.5");
  EXPECT_EQ(BattleScoreChainUIAnimation::BonusText(2), "2.0");
}

TEST_F(BattleDisplayTest, AnArrowGaugeMovesAsItsHandleSwingsAndACounterPushesItBack) {
  Enter();
  StopTheTurns();
  const auto activation = ui->ActivationDisplay();
  activation->SetScore(1000, 1000, true, 1, 1);
  driver.Frames(2);
  // The gauge waits for the handle: it is still empty after two frames and filled after a further
  // 0.3 seconds.
  EXPECT_FLOAT_EQ(activation->arrowGaugePlayer->value(), 0) << "the handle is still swinging";
  driver.Seconds(0.3f);
  EXPECT_FLOAT_EQ(activation->arrowGaugePlayer->value(), 0.6f) << "a lone skill fills 0.6";
  EXPECT_TRUE(activation->anim->isPlayerDirection);

  // A counter as strong as the opening skill takes the enemy's gauge to 0.5 - (0.6 - 0.5).
  const auto order = [](const auto& widget) { return widget->transform()->GetSiblingIndex(); };
  // The order is noted before the counter, because the check is that it does not change, whichever
  // gauge happens to be in front.
  const bool playerGaugeAbove =
      order(activation->arrowGaugePlayer) > order(activation->arrowGaugeEnemy);
  activation->SetScore(1000, -200, false, 2, 1.2f);
  EXPECT_EQ(order(activation->arrowGaugePlayer) > order(activation->arrowGaugeEnemy),
            playerGaugeAbove)
      << "a counter brings its handle forward, not its gauge";
  driver.Frames(2);
  EXPECT_FLOAT_EQ(activation->arrowGaugeEnemy->value(), 0);
  driver.Seconds(0.3f);
  EXPECT_NEAR(activation->arrowGaugeEnemy->value(), 0.4f, 1e-5);
  // The player's gauge keeps its 0.6 while the enemy's stops at 0.4, so the two together make up
  // one whole bar.
  EXPECT_NEAR(activation->arrowGaugePlayer->value(), 0.6f, 1e-5);
  EXPECT_FALSE(activation->anim->isPlayerDirection) << "the arrow turns to the side that leads";
}

TEST_F(BattleDisplayTest, AGaugeLoweredBelowFullIsNoLongerReadyAndRefusesTheTap) {
  Enter();
  const auto skills = ActiveSkillController::instance();
  const auto dancer = ui->Field(true)->Chara(0);
  skills->AddSkillTime(true, 0, 1000);
  driver.WaitUntil([&] { return Shown(dancer->skillFullObj); }, "the ready glow");
  // Adding the remaining time less one leaves the gauge one short of full, whatever it holds now.
  // With nothing remaining the change is -1.
  skills->AddSkillTime(true, 0, skills->RemainingTime(0, true) - 1);
  driver.Frames(2);
  // Without this the checks below would say nothing, since a gauge that is still full is meant to
  // glow.
  ASSERT_LT(skills->RemainingRatio(0, true), 1);
  EXPECT_FALSE(Shown(dancer->skillFullObj));
  // The dancer and its gauge each have a glow object of their own, and both have to go out.
  EXPECT_FALSE(Shown(ui->Field(true)->Record(0)->GaugeUI->skillFullObj));
  // Taps the same dancer whose gauge was lowered, as a player would, and not through the
  // controller.
  driver.Tap("PlayerTeam/PlayerCentre");
  driver.Frames(3);
  EXPECT_FALSE(skills->isUseSkill);
}

// Without an animator a step has nothing to play: it ends at once and takes no completion.
TEST_F(BattleDisplayTest, ADancerWithoutAnAnimatorEndsItsStepsAtOnce) {
  // No battle is launched: the component sits alone on a bare object, which is how it comes to
  // have no animator.
  const Ref<GameObject> object = GameObject::CreateIn(Scenes::Persistent(), "Bare");
  const auto driverOf = object->AddComponent<CharacterAnimation2>();
  bool finished = false;
  driverOf->PlaySkillIn({driverOf, [&finished] { finished = true; }});
  driver.Frames(1);
  // The step is over although its completion did not run. Whoever waits for that callback gets no
  // call here; it stays stored in AnimationFinishEvt.
  EXPECT_FALSE(driverOf->IsAnimation);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(driverOf->AnimationFinishEvt) << "left for the next step";
  // The persistent scene would keep the object beyond this test, so it is removed by hand.
  Destroy(object);
}

// A skill's words popped in and vanished at once: the balloons had no clips of their own. The
// rivals open and the team counters twice: each balloon enters with its speaker's clip, the
// rivals' words nod at each counter that lands among them, and the words fade before they go.
TEST_F(BattleDisplayTest, SkillWordsEnterWithTheirSpeakersClipAndFadeBeforeTheyGo) {
  using TAVRO::SceneBattle::ActiveSkillWordController;
  using TAVRO::SceneBattle::UI::BattleActiveSkillWordUI;
  Enter();
  StopTheTurns();
  const Ref<GameObject> rivals = GameObject::Find("EnemyWords");
  const auto words = rivals->GetComponent<ActiveSkillWordController>();
  const auto nod = rivals->GetComponent<Animation>();
  // Collected anew at each call, because every line spoken adds a balloon and the fade removes
  // them again.
  const auto balloons = [&] { return rivals->GetComponentsInChildren<BattleActiveSkillWordUI>(); };
  const auto entering = [](const Ref<BattleActiveSkillWordUI>& balloon, std::string_view clip) {
    return balloon->GetComponent<Animation>()->IsPlaying(clip);
  };
  words->PlayActiveSkillWordIn("Our turn now.", 908);
  ASSERT_EQ(balloons().size(), 1u);
  EXPECT_TRUE(entering(balloons()[0], "Wid_Serif_Counter_Enemy")) << "the rivals' own words";
  // The opening words come with no nod, so a nod seen later belongs to a counter.
  EXPECT_FALSE(nod->isPlaying());
  for (const char* line : {"Not so fast!", "And again!"}) {
    words->PlayCounterSkillWordIn(line, 1);
    EXPECT_TRUE(nod->isPlaying()) << line;
    EXPECT_TRUE(entering(balloons().back(), "Wid_Serif_Counter_Player")) << line;
    // The first nod has to end before the second counter, or the check in the next round could
    // pass on the nod still running.
    driver.WaitUntil([&] { return !nod->isPlaying(); }, "the nod");
  }
  ASSERT_EQ(balloons().size(), 3u);
  Shot("battle_words_counters");
  bool ended = false;
  // The callback writes to a local variable through a reference, so the test must not return
  // before the coroutine has finished. The wait for ended below sees to that.
  words->StartCoroutine(words->SkillWordsOut({kNoOwner, [&ended](bool done) { ended = done; }}));
  driver.Seconds(0.1f);
  ASSERT_EQ(balloons().size(), 3u) << "still fading";
  for (const auto& balloon : balloons()) {
    // After 0.1 seconds the alpha has to lie strictly between 0 and 1: a balloon that has not
    // begun to fade fails here, and so does one that vanished at once.
    EXPECT_LT(balloon->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_GT(balloon->GetComponent<CanvasGroup>()->alpha, 0);
  }
  driver.WaitUntil([&] { return ended; }, "the words to go");
  // One more frame lets the balloons leave the hierarchy after the coroutine has reported its end.
  driver.Frames(1);
  EXPECT_TRUE(balloons().empty());
}

// The meeting's switch hid the battle and showed nothing in its place: its background was never
// placed.
TEST_F(BattleDisplayTest, TheMeetingsSwitchShowsItsBackgroundInPlaceOfTheBattleAndBack) {
  Enter();
  // Both objects are looked up before the switch, so the same two are followed through hiding and
  // showing.
  const Ref<GameObject> background = ui->transform()->Find("MeetingBg")->gameObject();
  const Ref<GameObject> battle = GameObject::Find("BattleRoot");
  EXPECT_FALSE(Shown(background));
  ui->SetMeetingUI(true);
  EXPECT_TRUE(Shown(background));
  EXPECT_FALSE(Shown(battle));
  // Going back has to undo both halves of the switch: the background goes and the battle returns.
  ui->SetMeetingUI(false);
  EXPECT_FALSE(Shown(background));
  EXPECT_TRUE(Shown(battle));
}

TEST(BattleDisplayNames, DancesByTheStagesSinAndPicturesAndColoursByTheirNumbers) {
  // The side chooses the first part of the name, the critical flag the middle and the sin the
  // closing number. Sin 0 has no dance of its own and takes 01, the same as sin 1.
  for (const auto& [player, critical, sins, state] :
       {std::tuple{true, false, 0, State::Player_Dance_Nomal_01},
        std::tuple{false, false, 1, State::Enemy_Dance_Nomal_01},
        std::tuple{true, true, 4, State::Player_Dance_Critical_04},
        std::tuple{false, true, 7, State::Enemy_Dance_Critical_07}})
    EXPECT_EQ(CharacterAnimation2::DanceState(player, critical, sins), state) << sins;
  // The state's name is spelled like the enumerator; the animator reports its current state under
  // such names, which is what other tests compare with.
  EXPECT_EQ(CharacterAnimation2::StateName(State::Player_Dance_Nomal_05), "Player_Dance_Nomal_05");

  using Icon = TAVRO::SceneBattle::PassiveSkillController::IconNo;
  // In these cases of categories 1 and 2 the picture is one number below the one asked for, so 8
  // becomes 7, 10 becomes 9 and 12 becomes 11. Category 3 keeps its 5.
  EXPECT_EQ(BattleBuffIconUI::PictureNo(1, 8), (Icon{1, 7}));
  EXPECT_EQ(BattleBuffIconUI::PictureNo(2, 10), (Icon{2, 9}));
  EXPECT_EQ(BattleBuffIconUI::PictureNo(2, 12), (Icon{2, 11}));
  EXPECT_EQ(BattleBuffIconUI::PictureNo(3, 5), (Icon{3, 5}));

  // The ids count up from 30, so 30 is the first colour and 37 the eighth and last.
  EXPECT_EQ(BattleCyalumesStickUI::ColourOf(30), "Stick_Light_01_Blue");
  EXPECT_EQ(BattleCyalumesStickUI::ColourOf(37), "Stick_Light_08_Rainbow");
  EXPECT_EQ(BattleCyalumesStickUI::ColourOf(38), "Stick_Light_01_Blue")
      << "an id past the colour table takes the first colour";
}

}  // namespace

namespace {

using TAVRO::SceneBattle::PassiveSkillController;
using PassiveType = TAVRO::Data::CardEnums::PassiveSkillType;

// Adds a way to put a frog effect in force without a rival casting it, and a way to end it again.
// The effect lives in the passive controller's list of valid skills, and the dancer and its icon
// follow that list.
class BattleDisplayStatusTest : public BattleDisplayTest {
 protected:
  /// A frog effect on the player's centre dancer, as a rival's skill would leave it.
  static PassiveSkillController::SkillData Frog() {
    const auto passive = PassiveSkillController::instance();
    PassiveSkillController::SkillData frog;
    frog.SetData(0, false, PassiveSkillController::TieType::chara);
    // The effect needs a master record of its own, because the display and Lift both read the
    // effect type through this pointer. Only the type is filled in.
    frog.skill = MakeShared<TAVRO::Network::Response::MasterPassiveSkill::List>();
    frog.skill->effect_type = ToInt(PassiveType::frog);
    frog.value = 1;
    frog.isTargetPlayer = true;
    frog.targetCharaNo = 0;
    return frog;
  }
  static void Lift() {
    // A reference, so that the controller's own list is changed and not a copy.
    auto& valid = PassiveSkillController::instance()->ValidSkills;
    // Removes every frog in force on either side, not just the one a test has added. Entries
    // without a master record are skipped before the type is read.
    std::erase_if(valid, [](const auto& skill) {
      return skill.skill && skill.skill->effect_type == ToInt(PassiveType::frog);
    });
  }
};

TEST_F(BattleDisplayStatusTest, AFrogShowsUntilItsEffectEndsAndItsIconWaitsForTheSplit) {
  Enter(kFrogStage);
  const auto passive = PassiveSkillController::instance();
  const auto frog = Frog();
  // Has to be in the list before StateAnim is called, since a status that is not in force is
  // refused.
  passive->ValidSkills.push_back(frog);
  const auto dancer = ui->Field(true)->Chara(0);
  const auto gauge = ui->Field(true)->Record(0)->GaugeUI;

  ui->StateAnim(true, 0, ToInt(PassiveType::frog));
  // The counterpart: nothing in the list backs this berserker status, so the same call must leave
  // dancer 1 unchanged.
  ui->StateAnim(true, 1, ToInt(PassiveType::berserker));
  driver.Frames(3);
  EXPECT_TRUE(dancer->isFlog);
  // The skill looks are looked up by character id, unlike the leading pose, which is looked up by
  // battle picture id.
  const int chara = TAVRO::SceneBattle::CharacterDataStorage::player()
                        ->teamData()
                        ->sortedChara()
                        .at(0)
                        ->master()
                        .chara_id;
  const auto* looks = TAVRO::SceneBattle::Loader::BattleLoader::GetCharaResourceSkill(chara);
  ASSERT_NE(looks, nullptr);
  ASSERT_TRUE(looks->flogTex);
  EXPECT_EQ(dancer->CurrentPicture(), looks->flogTex) << "the frog of the dancer's own character";
  EXPECT_FALSE(Shown(ui->Field(true)->Chara(1)->berserkerEffect))
      << "a status that is not in force is not shown";

  const auto skills = ActiveSkillController::instance();
  auto icon = MakeShared<PassiveSkillController::SkillBuffIconData>();
  // Category and number are worked out from the same effect that is in force, so the icon and the
  // frog belong together.
  const auto number = PassiveSkillController::GetSkillIconNo(frog);
  icon->SetData(number.categoryNo, number.skillNo, 0, 0, true, 0, ToInt(PassiveType::frog));
  const auto frogIcons = [&] {
    // Empty icon slots are skipped, and the others are matched by their data, so the count does
    // not depend on which slot the icon takes.
    return std::ranges::count_if(
        gauge->Icons(), [&](const auto& shown) { return shown && shown->CheckData(*icon); });
  };
  skills->isNotBuffIcon = true;
  ui->SetBuffIcon(icon);
  driver.Frames(3);
  EXPECT_EQ(frogIcons(), 0) << "held back while an activation runs";
  // SetBuffIcon is not called again: the icon handed over earlier was kept, and it appears once
  // the flag is cleared.
  skills->isNotBuffIcon = false;
  driver.Frames(2);
  EXPECT_EQ(frogIcons(), 1);
  Shot("battle_display_frog");

  // Only the list changes here. The dancer and the gauge have to notice by themselves, within
  // three frames, that the effect has gone.
  Lift();
  driver.Frames(3);
  EXPECT_FALSE(dancer->isFlog) << "the frog leaves with its effect";
  EXPECT_EQ(frogIcons(), 0) << "and so does its icon";
}

}  // namespace

namespace {

using TAVRO::SceneBattle::UI::BattleCyalumesUI;

TEST_F(BattleDisplayTest, GlowSticksSwayInTheirOwnColourAndTakeTheActingDancersDuringItsSkill) {
  Enter();
  const auto team = TAVRO::SceneBattle::CharacterDataStorage::player()->teamData();
  // One glow stick, of the second colour family, in the left dancer's slot.
  team->setCyalumes = {0, 33, 0};
  const Ref<BattleCyalumesUI> sticks = ui->Cyalumes();
  // Run again after the team's set was changed, so the sticks are built from the new one. A zero
  // is a place without a stick, which is why haveNum is 1.
  sticks->Init();
  ASSERT_EQ(sticks->haveNum, 1);
  ASSERT_FALSE(sticks->Sticks().empty());
  const auto stick = sticks->Sticks().front();
  // The stick's holder shares its parent with the first entry of group2, which ties the stick to
  // the left dancer's place and not to the centre.
  EXPECT_EQ(stick->transform()->parent()->parent(), sticks->group2.front()->parent());
  const auto plays = [&](std::string_view clip, const Ref<engine::Animation>& anim) {
    return anim->IsPlaying(clip);
  };
  // The colour clips hold one key: the light keeps the colour they set.
  const auto green = [&] {
    // Reads the colour from the light image itself, so the check fails if the colour clip is
    // playing without reaching the picture.
    const auto light = stick->transform()->Find("Colour/Light")->GetComponent<engine::Image>();
    return std::abs(light->color.g - 0.85f) < 0.01f && std::abs(light->color.r - 0.4f) < 0.01f;
  };
  driver.Frames(2);
  EXPECT_TRUE(green());
  EXPECT_TRUE(plays("Stick_Move_Nomal", stick->moveAnim));

  // The centre, place 0, is the dancer whose entry in the set is zero. Its skill must leave the
  // left dancer's stick in the normal sway.
  sticks->SkillIn(0);
  driver.Frames(2);
  EXPECT_TRUE(plays("Stick_Move_Nomal", stick->moveAnim)) << "the centre brought no glow stick";
  sticks->SkillIn(1);
  driver.Frames(2);
  EXPECT_TRUE(plays("Stick_Move_Skill", stick->moveAnim));
  Shot("battle_display_sticks");
  sticks->SkillOut();
  driver.Frames(2);
  EXPECT_TRUE(plays("Stick_Move_Nomal", stick->moveAnim));
  // The colour is checked again at the end, because a change of movement clip must not reset the
  // light.
  EXPECT_TRUE(green());
}

}  // namespace

namespace {

TEST_F(BattleDisplayTest, AFrozenDanceStartsAgainIfItHadJustBegunAndGoesOnOtherwise) {
  Enter();
  StopTheTurns();
  const auto dancer = ui->Field(true)->Chara(0);
  const Ref<CharacterAnimation2> moves = dancer->charaAnim;
  const Ref<engine::Animator> animator = moves->animator;
  // Asks the animator afresh each time; a state info kept from earlier would not show the progress
  // made since.
  const auto now = [&] { return animator->GetCurrentStateInfo(0); };

  moves->PlayNormalDance(1);
  // No frame runs between the start of the dance and the stop, so the dance is caught right at its
  // beginning.
  moves->Stop();
  driver.Frames(20);
  EXPECT_TRUE(moves->isStop());
  moves->Resume();
  driver.Frames(2);
  EXPECT_EQ(now().name, "Player_Dance_Nomal_01");
  // Not compared with zero, because the two frames after Resume have already moved the dance on a
  // little.
  EXPECT_LT(now().normalizedTime, 0.1f) << "stopped as it began, it begins again";

  // Thirty frames carry the dance well past its beginning, so this stop has to be resumed in place
  // and not started over.
  driver.Frames(30);
  moves->Stop();
  const float stoppedAt = now().normalizedTime;
  driver.Frames(20);
  EXPECT_FLOAT_EQ(now().normalizedTime, stoppedAt);
  moves->Resume();
  driver.Frames(1);
  // The frame after Resume may advance the dance, so the time is only required not to fall back.
  EXPECT_GE(now().normalizedTime, stoppedAt) << "stopped halfway, it goes on from there";

  moves->Stop();
  // Resume is left out on purpose here: PlayWin itself has to bring the animator's speed back to
  // 1, or the win state would stand still on its first picture.
  moves->PlayWin(nullptr);
  driver.Frames(2);
  EXPECT_EQ(animator->speed, 1) << "a frozen dancer still celebrates";
  EXPECT_EQ(now().name, "Win");
}

}  // namespace

namespace {

TEST_F(BattleDisplayTest, ASleepingDancerClosesTheEyesOfItsOwnFace) {
  Enter();
  const auto dancer = ui->Field(false)->Chara(0);
  // Battle picture ids count 10000 a character: 910 is a rival's generic face.
  for (const auto& [picture, mask] :
       {std::pair{9100001, 2}, std::pair{100001, 1}, std::pair{30001, 0}}) {
    // The id is set before Sleep, which picks the mask from it. Divided by 10000, 9100001 gives
    // 910 and mask 2, 100001 gives 10 and mask 1, and 30001 gives 3 and mask 0.
    dancer->charaId = picture;
    dancer->Sleep(true);
    // All three masks are checked, so a mask left on from the previous face fails as well as a
    // wrong choice.
    for (int shown = 0; shown < 3; ++shown)
      EXPECT_EQ(dancer->eyeMask[shown]->activeSelf(), shown == mask) << picture;
    EXPECT_TRUE(Shown(dancer->sleepEffect));
    // Wakes the dancer before the next id, so each face starts from a dancer that is not asleep.
    dancer->Sleep(false);
    EXPECT_FALSE(dancer->isSleep);
  }
}

}  // namespace
