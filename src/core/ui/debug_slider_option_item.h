#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// A developer panel's labelled slider: "label:value" above it. The rhythm game's option panel and
/// the cue-sheet volume panel are made of these rows.
class DebugSliderOptionItem : public UIBase {
 public:
  /// With `roundValue` a new value is rounded to two decimals before it is shown and reported.
  void Initialize(float min, float max, std::string desc, bool wholeNumber, bool roundValue,
                  Action<float> onValueChanged);
  void SetCurrentValue(float value);
  float CurrentValue() const;
  void UpdateDescriptionText(float value);

 private:
  Ref<Text> textDescription;
  Ref<Slider> slider;
  FIELDS(DebugSliderOptionItem, textDescription, slider)

  std::string descBase;
  bool bRound = false;
};
