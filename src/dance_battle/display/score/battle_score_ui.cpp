/*
 * Shows a turn's score with its grade, and keeps a side's score bar with its total. A
 * BattleScoreUI is filled by Initialize, plays one clip and destroys itself. BattleGaugeUI turns a
 * total into a bar position and a speed with TargetOf, then lets Move walk the bar there; a total
 * beyond the full score plays the full clip instead, whose event reaches GaugeFull through the
 * action that Initialize binds. Move and GaugeFull share nextValueSave, by which a newer target
 * stops an older move.
 */
#include "dance_battle/display/score/battle_score_ui.h"

#include <cmath>

#include "dance_battle/system/battle_system.h"
#include "engine/anim/clip_event_call.h"
#include "engine/step/time.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleScoreUI)
COMPONENT(BattleGaugeUIAnimation)
COMPONENT(BattleGaugeUI)
CLIP_EVENT(BattleGaugeUIAnimation, FullGauge)

namespace {

/// Once the battle is over the bars settle ten times faster.
constexpr float kFinishedSpeedUp = 10;
// The widths continue from the threshold positions: 83.333 plus 8.334 is 91.667, and 8.333 more
// makes 100.
constexpr float kStretch2Width = 8.334f;
constexpr float kStretch3Width = 8.333f;
constexpr float kStretch1Speed = 30;
constexpr float kStretch2Speed = 45;
constexpr float kStretch3Speed = 60;

/// A stretch of zero scores reads as empty rather than as a division by zero.
float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }

bool BattleFinished() { return BattleSystem::Flags().IsBattleFinish; }

}  // namespace

void BattleScoreUI::Start() {
  UIBase::Start();
  // Hidden for the first frame so that nothing shows before the clip starts.
  SetActive(rootObj, false);
  // ScoreIn waits for this, so that hiding the root here cannot undo its showing.
  isReady = true;
}

// The score is rounded to the nearest whole number, halves away from zero, so 12.5 shows as 13.
void BattleScoreUI::Initialize(float value, ScoreGrade grade, bool isPlayer) {
  const Ref<Text> shown = isPlayer ? playerScoreTxt : enemyScoreTxt;
  SetText(shown, std::to_string(static_cast<int>(std::lround(value))));
  SetActive(shown, true);
  SetActive(isPlayer ? enemyScoreTxt : playerScoreTxt, false);
  SetActive(missObj, grade == ScoreGrade::MISS);
  SetActive(badObj, grade == ScoreGrade::BAD);
  SetActive(niceObj, grade == ScoreGrade::NICE);
  SetActive(greatObj, grade == ScoreGrade::GREAT);
  SetActive(excellentObj, grade == ScoreGrade::EXCELLENT);
}

Step BattleScoreUI::ScoreIn(std::string clip) {
  co_await Until([this] { return isReady; });
  SetActive(rootObj, true);
  anim->Play(clip);
  co_await While([this] { return anim->isPlaying(); });
  Destroy(gameObject());
}

void BattleGaugeUIAnimation::PlayFullAnim() {
  SetEnable(anim, true);
  anim->Play(kGaugeFull);
}

void BattleGaugeUIAnimation::FullGauge() {
  if (action) action();
}

void BattleGaugeUI::Awake() {
  UIBase::Awake();
  SetActive(gaugeLv1, false);
  SetActive(gaugeLv2, false);
  SetActive(gaugeLv3, false);
  SetText(scoreTotalLbl, "");
}

// The three values are the sizes of the stretches, not running totals. Only gaugeLv1 is shown, as
// one bar covers all three.
void BattleGaugeUI::Initialize(float gaugeLv1Max, float gaugeLv2Max, float gaugeLv3Max) {
  gaugeLv1Threshold = gaugeLv1Max;
  gaugeLv2Threshold = gaugeLv2Max;
  gaugeMax = gaugeLv3Max;
  gaugeLv1->minValue = 0;
  gaugeLv1->maxValue = kBarMax;
  gaugeLv1->SetValueWithoutNotify(0);
  SetActive(gaugeLv1, true);
  SetScore(0);
  anim->Init({this, &BattleGaugeUI::GaugeFull});
}

BattleGaugeUI::Target BattleGaugeUI::TargetOf(int totalScore) const {
  const auto t = static_cast<float>(totalScore);
  const float l1 = gaugeLv1Threshold;
  const float l2 = gaugeLv2Threshold;
  if (t <= l1) return {Share(t, l1) * gaugeLv1ThresholdPos, kStretch1Speed};
  if (t <= l1 + l2)
    return {gaugeLv1ThresholdPos + Share(t - l1, l2) * kStretch2Width, kStretch2Speed};
  return {gaugeLv2ThresholdPos + Share(t - l1 - l2, gaugeMax) * kStretch3Width, kStretch3Speed};
}

void BattleGaugeUI::UpdateScore(int totalScore) {
  const Target target = TargetOf(totalScore);
  if (static_cast<float>(totalScore) > gaugeLv1Threshold + gaugeLv2Threshold + gaugeMax) {
    anim->PlayFullAnim();
  } else {
    StartCoroutine(Move(target.value, target.speed, target.value >= gaugeLv1->value()));
  }
  SetScore(totalScore);
}

Step BattleGaugeUI::Move(float target, float speed, bool rising) {
  // Stored before the loop, so that a running Move with another target leaves its loop.
  nextValueSave = target;
  const Ref<GameObject> effect = rising ? gaugeUpEffectObj : gaugeDownEffectObj;
  SetActive(effect, true);
  const float began = Time::time();
  // The distance is split once, at the start, so speed is a number of frames and a higher one
  // moves the bar more slowly.
  const float step = std::abs(target - gaugeLv1->value()) / speed;
  const float end = std::min(target, kBarMax);
  const auto short_of = [&] { return rising ? gaugeLv1->value() < end : gaugeLv1->value() > end; };
  // Steps are counted, since a sum of rounded steps can fall short of the target by a hair.
  float steps = 0;
  while (short_of() && nextValueSave == target) {
    isMove = true;
    const float times = BattleFinished() ? kFinishedSpeedUp : 1;
    steps += times;
    const float now = step * times;
    const float next = gaugeLv1->value() + (rising ? now : -now);
    // A step of 0 would never arrive, so it jumps to the end, as does a bar that has used up its
    // steps. After the battle, 45 steps take 5 frames.
    const bool reaches = now == 0 || steps >= speed || (rising ? next >= end : next <= end);
    gaugeLv1->SetValueWithoutNotify(reaches ? end : next);
    co_await NextFrame();
  }
  // Keeps the effect up for at least minTime even when the bar had nowhere to go, unless the
  // battle is over.
  co_await While([&] { return !BattleFinished() && Time::time() - began < minTime; });
  SetActive(effect, false);
  isMove = false;
}

// Fills the bar at once, without a Move and without waiting for the clip's event.
void BattleGaugeUI::UpdateScoreForBattleCut(int score) {
  gaugeLv1->SetValueWithoutNotify(kBarMax);
  SetScore(score);
  anim->PlayFullAnim();
}

void BattleGaugeUI::SetScore(int score) { SetText(scoreTotalLbl, std::to_string(score)); }

void BattleGaugeUI::GaugeFull() {
  gaugeLv1->SetValueWithoutNotify(kBarMax);
  isMove = false;
  // Ends the loop of a Move still heading for a lower target, which would pull the bar back.
  nextValueSave = kBarMax;
}

}  // namespace TAVRO::SceneBattle::UI
