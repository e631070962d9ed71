/*
 * Shows a barrage's progress as a gauge and a number. Both need Init before each barrage, which
 * empties them, and are then given the running count, not single taps.
 */
#include "rhythm_game/ui/barrage_ui.h"

#include "core/extensions/extensions.h"
#include "engine/anim/animation.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(BarrageGaugeUI)
COMPONENT(BarrageCountTextUI)

namespace {

constexpr const char* kGaugeNoise = "Gauge_Mash_Noise";

}  // namespace

void BarrageGaugeUI::Init(int max) {
  gameObject()->SetActive(true);
  sliderGauge->minValue = 0;
  sliderGauge->maxValue = static_cast<float>(max);
  sliderGauge->SetValueWithoutNotify(0);
  animationMain->SetEnabled(false);
  UpdateView();
}

void BarrageGaugeUI::SetValue(int count) {
  sliderGauge->SetValueWithoutNotify(static_cast<float>(count));
  UpdateView();
  Resume();
}

void BarrageGaugeUI::Pause() {
  // Puts the noise clip back to its first pose before stopping, so the gauge does not rest
  // mid-shake.
  Extensions::Sample(animationMain, kGaugeNoise, 0);
  animationMain->Stop();
}

void BarrageGaugeUI::Resume() {
  animationMain->SetEnabled(true);
  animationMain->Play(kGaugeNoise);
}

void BarrageGaugeUI::UpdateView() {
  const float max = sliderGauge->maxValue;
  // The test of `max` avoids a division by 0, so a gauge of maximum 0 is never full. With 20,
  // count 20 gives 1 and is full.
  const bool full = max > 0 && sliderGauge->value() / max >= 1;
  rootSparkLv1->SetActive(!full);
  rootSparkLv2->SetActive(full);
  rootGaugeLv2->SetActive(full);
}

void BarrageCountTextUI::Init() {
  gameObject()->SetActive(true);
  rootUI->SetActive(false);
  currentCount_ = 0;
  textCount->text = "0";
}

void BarrageCountTextUI::SetCount(int count) {
  // A stored 0 marks the first count, which brings the counter in. FadeOut leaves the count alone,
  // so only Init sets up a new entrance.
  if (currentCount_ == 0) {
    rootUI->SetActive(true);
    animationMain->Play("Combo_In");
  }
  animationCountUp->Stop();
  animationCountUp->Play();
  textCount->text = fmt::format("{}", count);
  currentCount_ = count;
}

void BarrageCountTextUI::FadeOut() {
  if (currentCount_ > 0) animationMain->Play("Combo_Out");
}

}  // namespace TAVRO::RhythmGame::UI
