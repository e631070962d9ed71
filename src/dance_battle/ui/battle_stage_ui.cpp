/*
 * Shows the stage's lights, its attribute title, the battle clock and the big result words.
 * BattleTimerUI is driven from outside with the seconds left and works out text, ring and hand
 * from that one number, remembering only the last whole second shown.
 */
#include "dance_battle/ui/battle_stage_ui.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_timer.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleStageUI)
COMPONENT(BattleStageTitleUI)
COMPONENT(BattleTimerUI)
COMPONENT(BattleTextDirectionUI)

namespace {

using Util::Sound::SeId;

/// The clock's hand turns half a circle over the battle.
constexpr float kHandSweepDegrees = -180;

}  // namespace

void BattleStageUI::setFeverFilterEnable(bool enabled) { SetActive(feverFilterObj, enabled); }

void BattleStageUI::setFeverLightEnable(bool enabled) {
  SetActive(feverLightObj, enabled);
  SetActive(nomalLightObj, !enabled);
}

void BattleStageTitleUI::Set(int attribute) {
  if (attribute < 1) return;
  ChangeColor(attribute);
  ChangeAttributeText(attribute);
}

void BattleStageTitleUI::ChangeColor(int attribute) {
  // The order is the attribute's numbering from 1: attribute 4 takes index 3, wrath.
  const Color* colours[] = {&pride, &greed, &envy, &wrath, &lust, &glutony, &sloth};
  if (attribute < 1 || attribute > static_cast<int>(std::size(colours))) return;
  SetColor(colorAttributeImage, *colours[attribute - 1]);
}

void BattleStageTitleUI::ChangeAttributeText(int attribute) {
  SetText(attributeText,
          Localize::LocalizeManager::Get(fmt::format("BATTLE_STAGE_ATTRIBUTE_{:02d}", attribute)));
}

// At 0 the fill is 0.0567 and at 1 it is about 0.94, so the ring is never quite empty at the start
// nor quite full at the end.
float BattleTimerUI::RingAt(float x) {
  return 2.365f * std::pow(x, 5.0f) - 5.7436f * std::pow(x, 4.0f) + 4.3758f * std::pow(x, 3.0f) -
         0.9429f * x * x + 0.8276f * x + 0.0567f;
}

void BattleTimerUI::UpdateTimer(float sec) {
  // Rounding up keeps a second on show until it is used up: 3.2 reads 04, and the big 3 comes at
  // 3.0 exactly.
  const int n = static_cast<int>(std::ceil(sec));
  SetText(timerTxt, fmt::format("{:02d}", n));
  if (n < kCountdownFrom) {
    SetActive(timerTxt, false);
    SetActive(countdownTxt, true);
    SetActive(glow, true);
    SetText(countdownTxt, fmt::format("{}", n));
    // Several updates fall within one second, so the digit's animation and sound run only when the
    // number changes.
    if (n != beforeTime) {
      countdownAnim->Play();
      BattleSoundSystem::PlaySE(n == 0 ? SeId::battle037 : SeId::battle036);
    }
  }
  beforeTime = n;
  // With half the time left, elapsed is 0.5 and the hand stands at -90 degrees.
  const float elapsed = 1 - sec / BattleTimer::battleFirstTime();
  if (timerSlider) timerSlider->fillAmount = RingAt(elapsed);
  if (hari) hari->SetLocalEulerAngles({0, 0, kHandSweepDegrees * elapsed});
}

void BattleTextDirectionUI::Init() {
  for (const auto& shown : {startObj, timeupObj, winObj, loseObj}) SetActive(shown, false);
}

Step BattleTextDirectionUI::PlayTimeupAnim() {
  if (!timeupAnim) co_return;
  SetActive(timeupObj, true);
  timeupAnim->Play();
  co_await While([this] { return timeupAnim && timeupAnim->isPlaying(); });
}

}  // namespace TAVRO::SceneBattle::UI
