/*
 * Runs the display of one activation of skills. SetScore records each skill's running score and
 * swings the acting side's handle, whose callback GaugeChangeCheck moves the gauges and turns the
 * arrow; ScoreChange counts the number, and ReflectScore adds the chain bonus and splits the
 * result between the sides. The running score is signed from the view of the side that acted
 * first: below zero, the other side leads. The steps share scoreNow, scoreNew, NextGaugeValue and
 * isScoreChange, so SetScore has to come before ScoreChange.
 */
#include "dance_battle/display/score/battle_score_skill_ui.h"

#include <fmt/format.h>

#include <cmath>

#include "dance_battle/passive/influence.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_rules.h"
#include "engine/anim/clip_event_call.h"
#include "engine/step/time.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleScoreSkillUIAnimation)
COMPONENT(BattleScoreChainUIAnimation)
COMPONENT(BattleScoreSkillUI)
CLIP_EVENT(BattleScoreChainUIAnimation, ScoreActionStart)

namespace {

using Util::Sound::SeId;

constexpr std::string_view kPlayerColour = "#2BD4A4";
constexpr std::string_view kEnemyColour = "#E271FD";
// Where the gauge stands for a score of 0, when neither side leads.
constexpr float kMiddle = 0.5f;
/// A bonus whose plain text is this long keeps two decimals.
constexpr size_t kTwoDecimalLength = 4;
// Heart pattern for an activation that used all three skills; fewer skills pass their count plus
// one, so 1 gives 2 and 2 gives 3.
constexpr int kDensePattern = 5;
constexpr int kAllSkills = 3;

void Switch(const Ref<GameObject>& object, bool on) { BehaviourBase::SetActive(object, on); }

/// The shortest plain text of a float, as "1.25", "1.5" or "2".
std::string PlainText(float value) { return fmt::format("{}", value); }

}  // namespace

void BattleScoreSkillUIAnimation::Play(std::string_view clip) {
  SetEnable(anim, true);
  anim->Play(clip);
}

// Shows exactly one of the two arrows, so isPlayerDirection has to be set before the call.
void BattleScoreSkillUIAnimation::ArrowChange() {
  Switch(arrowPlayer, isPlayerDirection);
  Switch(arrowEnemy, !isPlayerDirection);
}

void BattleScoreSkillUIAnimation::SetPlayerScoreLblAnim(bool isUp) {
  scorePlayerLblAnim->Play(isUp ? "Score_Skill_Up" : "Score_Skill_Down");
}

void BattleScoreSkillUIAnimation::SetEnemyScoreLblAnim(bool isUp) {
  scoreEnemyLblAnim->Play(isUp ? "Score_Skill_Up_Enemy" : "Score_Skill_Down");
}

// The length of the plain text picks the format: 1.25 has four characters and stays 1.25, 2
// becomes 2.0, and 1.125 with five characters is cut to 1.1.
std::string BattleScoreChainUIAnimation::BonusText(float bonus) {
  return PlainText(bonus).size() == kTwoDecimalLength ? fmt::format("{:.2f}", bonus)
                                                      : fmt::format("{:.1f}", bonus);
}

void BattleScoreChainUIAnimation::ChainIn(int chain, float bonus) {
  if (chain < 2) {
    SetActive(gameObject(), false);
    return;
  }
  SetActive(gameObject(), true);
  SetText(chainLbl, std::to_string(chain));
  SetText(bonusLbl, BonusText(bonus));
  anim->Play("Skill_Chain_In");
}

// Holds the action until the out clip's event runs it; an action still waiting from an earlier
// call is replaced.
void BattleScoreChainUIAnimation::ChainOut(Action<> action) {
  ScoreAction = std::move(action);
  // A hidden display plays no clip, and its event would never count the bonus in.
  if (!gameObject()->activeInHierarchy()) {
    ScoreActionStart();
    return;
  }
  anim->Play("Skill_Chain_Out");
}

void BattleScoreChainUIAnimation::ScoreActionStart() {
  const Action<> action = std::move(ScoreAction);
  // Cleared before the call, so that a repeated event finds nothing to run and an action that
  // calls ChainOut again keeps its new one.
  ScoreAction = nullptr;
  if (action) action();
}

// The first side's full score lands as far below the middle as gaugeMax is above it. With scoreMax
// 1000 and gaugeMax 0.6, a score of 1000 gives 0.4, 0 gives 0.5 and -500 gives 0.55.
float BattleScoreSkillUI::GaugeTarget(int score) const {
  // No scale (a bad row or a resumed battle) reads as an even gauge.
  const float share = scoreMax != 0 ? static_cast<float>(score) / static_cast<float>(scoreMax) : 0;
  return kMiddle - share * (gaugeMax - kMiddle);
}

namespace {

// Moves the object only when it sits lower, so a repeated call leaves the order as it is.
void Raise(const Ref<GameObject>& above, const Ref<GameObject>& below) {
  if (above->transform()->GetSiblingIndex() < below->transform()->GetSiblingIndex())
    above->transform()->SetSiblingIndex(below->transform()->GetSiblingIndex());
}

}  // namespace

void BattleScoreSkillUI::PutHandleAbove(bool side) {
  Raise(side ? handlePlayerObj : handleEnemyObj, side ? handleEnemyObj : handlePlayerObj);
}

void BattleScoreSkillUI::PutAbove(bool side) {
  PutHandleAbove(side);
  Raise((side ? arrowGaugePlayer : arrowGaugeEnemy)->gameObject(),
        (side ? arrowGaugeEnemy : arrowGaugePlayer)->gameObject());
}

void BattleScoreSkillUI::SetScore(int gaugeScore, int NewScore, bool IsPlayer, int chain,
                                  float bonus) {
  // A count that ended on 0 has hidden both handles, so the acting one is switched on again.
  Switch(IsPlayer ? handlePlayerObj : handleEnemyObj, true);
  scoreNow = scoreNew;
  scoreNew = NewScore;
  scoreGauge = gaugeScore;
  bonusNum = bonus;
  chainNum = chain;
  ChainAnim->ChainIn(chain, bonus);
  // Kept in a field because GaugeChangeCheck reads it later, when the handle's callback comes.
  isGaugeChangePlayer = IsPlayer;
  if (isFirst) {
    if (!scoreTotalLbl->gameObject()->activeSelf()) {
      Switch(scoreTotalLbl->gameObject(), true);
      Switch(drowObj, false);
    }
    isPlayer = IsPlayer;
    isFirst = false;
    // scoreNew still held the last activation's result, which the shift above copied here; a new
    // activation counts from 0.
    scoreNow = 0;
    anim->isPlayerDirection = IsPlayer;
    SetText(scoreTotalLbl, "");
    anim->SkillInAnim();
    anim->ArrowChange();
    // The chain has to be 1 to 3 here, as at() throws outside the table: a chain of 2 aims for
    // 0.8.
    gaugeMax = NextGaugeValue = gaugeValue.at(chain - 1);
    scoreMax = NewScore;
    arrowGaugePlayer->SetValueWithoutNotify(0);
    arrowGaugeEnemy->SetValueWithoutNotify(0);
    PutAbove(IsPlayer);
    Switch(arrowGaugePlayer->gameObject(), IsPlayer);
    Switch(arrowGaugeEnemy->gameObject(), !IsPlayer);
  } else if (IsPlayer != isPlayer) {
    // Only the handle comes forward; the arrow gauges keep the order the first skill gave them.
    PutHandleAbove(IsPlayer);
    anim->SkillCounterAnim();
    // Measured against the scoreMax and gaugeMax of the first side's latest skill, which a counter
    // leaves unchanged. It must be set before the handle swings, since GaugeMove takes its target
    // from it.
    NextGaugeValue = GaugeTarget(scoreGauge);
    Switch((IsPlayer ? arrowGaugePlayer : arrowGaugeEnemy)->gameObject(), true);
    SetEnable(ArrowAnim, true);
    ArrowAnim->Play(ArrowGaugeCounter);
  } else {
    anim->SkillInAnim();
    scoreMax = NewScore;
    // The first user's skills come before any counter, so their chain is at most the three
    // dancers of one side.
    gaugeMax = NextGaugeValue = gaugeValue.at(chain - 1);
  }
  // The gauge starts to move when the acting side's handle swings.
  (IsPlayer ? HandlePlayerAnim : HandleEnemyAnim)
      ->Anim({this, &BattleScoreSkillUI::GaugeChangeCheck});
}

// Called back by the handle. The second argument marks a counter, which also pushes the other
// side's gauge back.
void BattleScoreSkillUI::GaugeChangeCheck() {
  StartCoroutine(GaugeMove(isGaugeChangePlayer, isGaugeChangePlayer != isPlayer));
  bool turned = false;
  // Only a change of leader turns the arrow. A first skill going from 0 to 500 counts as one,
  // while a new score of exactly 0 leaves the arrow where it was.
  if (scoreNow >= 0 && scoreNew < 0) {
    anim->isPlayerDirection = !isPlayer;
    turned = true;
  } else if (scoreNow <= 0 && scoreNew > 0) {
    anim->isPlayerDirection = isPlayer;
    turned = true;
  }
  if (!turned) return;
  anim->ArrowChangeAnim();
  anim->ArrowChange();
  Switch(effectChangePlayerObj, anim->isPlayerDirection);
  Switch(effectChangeEnemyObj, !anim->isPlayerDirection);
}

// Fills the acting side's gauge to the target over changeGaugeTime; in a counter the two gauges
// may together cover no more than 1.
Step BattleScoreSkillUI::GaugeMove(bool side, bool counter) {
  const Ref<Slider> gauge = side ? arrowGaugePlayer : arrowGaugeEnemy;
  const Ref<Slider> partner = counter ? (side ? arrowGaugeEnemy : arrowGaugePlayer) : nullptr;
  const float target = NextGaugeValue;
  const float duration = changeGaugeTime;
  // Fast enough to arrive within the duration, and never slower than changeGaugeSpeed. A gauge
  // already above the target gets that positive rate too and is clamped down to the target on the
  // first pass.
  const float rate = std::max((target - gauge->value()) / duration, changeGaugeSpeed);
  float elapsed = 0;
  while (elapsed < duration) {
    gauge->SetValueWithoutNotify(std::min(gauge->value() + rate * Time::deltaTime(), target));
    // The partner is only pushed back, never pulled forward: at a gauge of 0.55 a partner of 0.6
    // drops to 0.45, but one of 0.3 stays until the end.
    if (partner && partner->value() > 1 - gauge->value())
      partner->SetValueWithoutNotify(1 - gauge->value());
    co_await NextFrame();
    elapsed += Time::deltaTime();
  }
  // Frame times seldom add up to the exact duration, so both gauges are set to their final values.
  gauge->SetValueWithoutNotify(target);
  if (partner) partner->SetValueWithoutNotify(1 - target);
}

void BattleScoreSkillUI::ShowRunning() {
  if (scoreTotalLbl->gameObject()->activeSelf()) return;
  Switch(scoreTotalLbl->gameObject(), true);
  // A single skill has no chain to show; its display would hold the last chain's count.
  Switch(ChainAnim->gameObject(), chainNum >= 2);
  Switch(drowObj, false);
}

// The sign is dropped from the text, so the colour alone tells whose lead it is.
void BattleScoreSkillUI::PaintRunning(int value, bool playerColour) {
  const std::string_view colour = playerColour ? kPlayerColour : kEnemyColour;
  SetText(scoreTotalLbl, fmt::format("<color={}>{}</color>", colour, std::abs(value)));
}

void BattleScoreSkillUI::ScoreChange() { StartCoroutine(Count(scoreNow, scoreNew)); }

Step BattleScoreSkillUI::Count(int from, int to) {
  ShowRunning();
  isScoreChange = true;
  // A tenth of the distance a frame, but at least 1 so that short counts still move. From 0 to
  // 1234 the step is 123, and the eleventh step is clamped to land on 1234.
  const int step = std::max(1, std::abs(to - from) / changeRate);
  int value = from;
  // The colour is the arrow's at the start, and again where the count crosses 0.
  bool playerColour = anim->isPlayerDirection;
  PaintRunning(value, playerColour);
  while (value != to) {
    const int next = to > value ? std::min(value + step, to) : std::max(value - step, to);
    // Zero belongs to the non-negative side: going from 50 to 0 is no crossing, going from 0 to
    // -50 is one.
    if ((value >= 0) != (next >= 0)) {
      playerColour = anim->isPlayerDirection;
      BattleSoundSystem::PlaySE(SeId::battle016);
    }
    value = next;
    PaintRunning(value, playerColour);
    co_await NextFrame();
  }
  isScoreChange = false;
  // A count that ends level falls through, and the running display gives way to drowObj until the
  // next score.
  if (to != 0) co_return;
  // A handle hidden before its clip's event still moves its gauge.
  for (const auto& handle : {HandlePlayerAnim, HandleEnemyAnim}) handle->StartAction();
  Switch(handlePlayerObj, false);
  Switch(handleEnemyObj, false);
  Switch(scoreTotalLbl->gameObject(), false);
  Switch(ChainAnim->gameObject(), false);
  Switch(drowObj, true);
}

void BattleScoreSkillUI::ReflectScore(int ratio, int newScore, int skillUseNum) {
  // Lowered before the coroutine starts, so that a caller polling ReflectScoreEnd does not read
  // the last activation's true.
  isReflectEnd = false;
  StartCoroutine(Reflect(ratio, newScore, skillUseNum));
}

Step BattleScoreSkillUI::WaitDisplay() {
  co_await While([this] { return anim->IsPlaying() || isScoreChange; });
}

// A gain of 0 hides the side's score and both lights, though its label still plays the upward
// clip.
void BattleScoreSkillUI::ShowGain(bool side, int gain) {
  SetText(side ? scorePlayerLbl : scoreEnemyLbl, std::to_string(gain));
  Switch(side ? scorePlayerObj : scoreEnemyObj, gain != 0);
  Switch(side ? playerLightPlusObj : enemyLightPlusObj, gain > 0);
  Switch(side ? playerLightMinusObj : enemyLightMinusObj, gain < 0);
  side ? anim->SetPlayerScoreLblAnim(gain >= 0) : anim->SetEnemyScoreLblAnim(gain >= 0);
}

Step BattleScoreSkillUI::Reflect(int ratio, int newScore, int skillUseNum) {
  ActiveSkillController::instance()->isNotBuffIcon = false;
  if (newScore != scoreNew) {
    scoreNow = scoreNew;
    scoreNew = newScore;
    NextGaugeValue = GaugeTarget(newScore);
    ScoreChange();
    co_await WaitDisplay();
  }
  // Taken before the chain bonus, to tell later how much of the gain the bonus added.
  const int base = std::abs(scoreNew);
  if (bonusNum > 1 && scoreNew != 0) {
    // Raised ahead of the out clip, because the count starts only at the clip's event; otherwise
    // the wait below could end before it. Count lowers the flag.
    isScoreChange = true;
    ChainAnim->ChainOut({this, [this] {
                           const int from = scoreNew;
                           // The cast cuts toward zero and keeps the sign: -333 with a bonus of
                           // 1.5 becomes -499.
                           scoreNew = static_cast<int>(static_cast<float>(scoreNew) * bonusNum);
                           StartCoroutine(Count(from, scoreNew));
                         }});
    co_await WaitDisplay();
  }
  // The winner gains its ratio of the score and the loser loses the rest. Taking kPercent as 100,
  // a ratio of 60 on 1000 gives the player 600 and the enemy -400, or -400 and 600 when the enemy
  // wins.
  const bool playerWins = isPlayer == (scoreNew >= 0);
  const int b = std::abs(scoreNew);
  int player = playerWins ? ratio * b / kPercent : -((kPercent - ratio) * b / kPercent);
  int enemy = playerWins ? player - b : player + b;
  if (playerWins && !ScoreController::player()->IsMaxAddScore(base)) {
    // The part the chain bonus added may be collected as hearts.
    const int share = player - ratio * base / kPercent;
    const int pattern = skillUseNum == kAllSkills ? kDensePattern : skillUseNum + 1;
    if (heartFunc(share, pattern)) player -= share;
  }
  const bool loser = !playerWins;
  const int protection = Influence(SkillInfluence::protection, loser);
  // A reference, so the cut below changes the loser's own figure and leaves the winner's alone.
  int& loss = loser ? player : enemy;
  // Truncating rounds the loss in the loser's favour: with kPercent as 100, -333 under a
  // protection of 10 becomes -299.
  loss = static_cast<int>(
      std::trunc(static_cast<float>(loss) * static_cast<float>(kPercent - protection) / kPercent));
  ScoreController::instance(loser)->isUseProtection = true;
  BattleSoundSystem::PlaySE(protection != 0 ? SeId::battle018 : SeId::battle017);
  ShowGain(true, player);
  ShowGain(false, enemy);
  anim->SkillOutAnim();
  co_await WaitDisplay();
  // Nothing is awaited from here on, so whoever sees isReflectEnd set finds these gains already
  // stored.
  lastGains = {player, enemy};
  ScoreController::player()->ScoreVariation(player);
  ScoreController::enemy()->ScoreVariation(enemy);
  isReflectEnd = true;
  ScoreController::player()->isUseProtection = false;
  ScoreController::enemy()->isUseProtection = false;
  isFirst = true;
}

}  // namespace TAVRO::SceneBattle::UI
