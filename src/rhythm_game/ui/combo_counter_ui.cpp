/*
 * Shows the running combo in one of two looks. Awake hides the counter, SetCount shows it and
 * picks the look by level, and FadeOut plays it out.
 */
#include "rhythm_game/ui/combo_counter_ui.h"

#include "engine/anim/animation.h"
#include "engine/ui/text/text.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(ComboLevelObject)
COMPONENT(ComboCounterUI)

namespace {

constexpr int kLevelLong = 2;

}  // namespace

void ComboLevelObject::Set(int count) {
  // Stopping first makes the jump start afresh when counts follow quickly.
  animationCountUp->Stop();
  animationCountUp->Play();
  textCounter->text = fmt::format("{}", count);
}

void ComboCounterUI::Awake() {
  // Kept so that each entrance can begin from the original size.
  initScale = comboLV1->transform()->localScale;
  gameObject()->SetActive(false);
}

void ComboCounterUI::SetCount(int count, int lv) {
  gameObject()->SetActive(true);
  comboLV1->gameObject()->SetActive(lv != kLevelLong);
  comboLV2->gameObject()->SetActive(lv == kLevelLong);
  (lv == kLevelLong ? comboLV2 : comboLV1)->Set(count);
  if (currentComboLv_ != kLevelLong && lv == kLevelLong) {
    animationMain->Play("Combo_Change");
  } else if (!enableCount_) {
    comboLV1->transform()->localScale = initScale;
    animationMain->Play("Combo_In");
    enableCount_ = true;
  }
  currentCount_ = count;
  currentComboLv_ = lv;
}

void ComboCounterUI::FadeOut() {
  if (!enableCount_) return;
  animationMain->Stop();
  animationMain->Play("Combo_Out");
  // Clearing this lets the next SetCount play the entrance again, and makes a repeated FadeOut do
  // nothing.
  enableCount_ = false;
  currentCount_ = 0;
  currentComboLv_ = 0;
}

}  // namespace TAVRO::RhythmGame::UI
