#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class Slider;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// The fever gauge and its "fever time" text, which comes in, loops while the fever lasts and goes.
class FeverGaugeUI : public Component {
 public:
  static constexpr const char* FadeInAnimationName = "Text_Fevertime_In";
  static constexpr const char* FadeOutAnimationName = "Text_Fevertime_Out";
  static constexpr const char* LoopAnimationName = "Text_Fevertime_Loop";

  /// The share of the gauge filled, 0 to 1.
  void SetValue(float value);
  void PlayFadeIn() { Play(FadeInAnimationName); }
  void PlayFadeOut() { Play(FadeOutAnimationName); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Play(const std::string& name);

  Ref<Animation> animationMain;
  Ref<Slider> sliderGauge;
  FIELDS(FeverGaugeUI, animationMain, sliderGauge)

  std::string playingAnimationName;
};

}  // namespace TAVRO::RhythmGame::UI
