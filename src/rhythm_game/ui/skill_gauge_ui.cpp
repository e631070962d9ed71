/*
 * Passes skill state straight to the sliders, images and clips of one character's gauge, keeping
 * only the character id and the VIP flag itself.
 */
#include "rhythm_game/ui/skill_gauge_ui.h"

#include "engine/anim/animation.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(SkillGaugeUI)

void SkillGaugeUI::Initialize() {
  SetSkillGaugeValue(0);
  SetSkillActiveEffect(false);
  charaId = 0;
  isVip = false;
}

void SkillGaugeUI::SetSkillGaugeValue(float value) {
  // The slider shows what is still missing: a charge of 0.25 sets it to 0.75, and anything from 1
  // up sets it to 0.
  sliderSkillGauge->SetValueWithoutNotify(1 - Clamp01(value));
}

void SkillGaugeUI::SetSkillActiveEffect(bool active) {
  animationActiveSkill->gameObject()->SetActive(active);
  // Played only once its object is active; switching off just hides it.
  if (active) animationActiveSkill->Play();
}

void SkillGaugeUI::SetCharacter(int id, bool vip) {
  charaId = id;
  isVip = vip;
  // Id 0 stands for no character and hides both icons. Other ids leave their visibility as it is.
  if (id == 0) {
    imageCharaIcon->gameObject()->SetActive(false);
    imageGaugeCharaIcon->gameObject()->SetActive(false);
  }
}

void SkillGaugeUI::SetTextures(const Ref<Texture>& charaIcon, const Ref<Texture>& gaugeIcon) {
  imageCharaIcon->texture = charaIcon;
  imageGaugeCharaIcon->texture = gaugeIcon;
}

void SkillGaugeUI::SetEnableRunningMark(bool enable) { rootRunningMark->SetActive(enable); }

void SkillGaugeUI::PlaySkillActivateAnimation(bool active) {
  animationMain->Play(active ? "CharaSkill_On" : "CharaSkill_Off");
}

void SkillGaugeUI::PlayChangeCharacterAnimation() { animationChangeCharacter->Play(); }

}  // namespace TAVRO::RhythmGame::UI
