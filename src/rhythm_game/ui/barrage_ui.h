// The barrage's gauge and counter: how far a tap-as-fast-as-you-can phase has got.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class Slider;
class Text;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// Fills with each tap of a barrage; full, it sparks brighter.
class BarrageGaugeUI : public Component {
 public:
  void Init(int max);
  void SetValue(int count);
  /// No tap for a while: the gauge stands still.
  void Pause();
  void Resume();

 private:
  void UpdateView();

  Ref<Animation> animationMain;
  Ref<Slider> sliderGauge;
  Ref<GameObject> rootGaugeLv2;
  Ref<GameObject> rootSparkLv1;
  Ref<GameObject> rootSparkLv2;
  FIELDS(BarrageGaugeUI, animationMain, sliderGauge, rootGaugeLv2, rootSparkLv1, rootSparkLv2)
};

/// The number of taps of a barrage.
class BarrageCountTextUI : public Component {
 public:
  void Init();
  void SetCount(int count);
  void FadeOut();
  int currentCount() const { return currentCount_; }

 private:
  Ref<Animation> animationMain;
  Ref<GameObject> rootUI;
  Ref<Animation> animationCountUp;
  Ref<Text> textCount;
  FIELDS(BarrageCountTextUI, animationMain, rootUI, animationCountUp, textCount)

  int currentCount_ = 0;
};

}  // namespace TAVRO::RhythmGame::UI
