#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class RawImage;
class Slider;
class Texture;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// One team character's skill on the HUD: its face, a gauge that empties as the skill charges,
/// the glow of an active skill and the mark of the one running.
class SkillGaugeUI : public Component {
 public:
  void Initialize();
  void SetSkillGaugeValue(float value);
  void SetSkillActiveEffect(bool active);
  void SetCharacter(int charaId, bool isVip);
  void SetTextures(const Ref<Texture>& charaIcon, const Ref<Texture>& gaugeIcon);
  void SetEnableRunningMark(bool enable);
  void PlaySkillActivateAnimation(bool active);
  void PlayChangeCharacterAnimation();
  int CharaID() const { return charaId; }
  bool IsVip() const { return isVip; }

 private:
  Ref<Animation> animationMain;
  Ref<RawImage> imageCharaIcon;
  Ref<RawImage> imageGaugeCharaIcon;
  Ref<Slider> sliderSkillGauge;
  Ref<Animation> animationActiveSkill;
  Ref<GameObject> rootRunningMark;
  Ref<Animation> animationChangeCharacter;
  FIELDS(SkillGaugeUI, animationMain, imageCharaIcon, imageGaugeCharaIcon, sliderSkillGauge,
         animationActiveSkill, rootRunningMark, animationChangeCharacter)

  int charaId = 0;
  bool isVip = false;
};

}  // namespace TAVRO::RhythmGame::UI
