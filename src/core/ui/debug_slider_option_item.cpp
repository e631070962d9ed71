/*
 * Sets up one slider row. Initialize gives the slider its range and installs a single listener;
 * each change the slider reports is rounded there if asked, written to the label and handed to the
 * caller as the same number. CurrentValue reads the slider itself, so it is unrounded even where
 * the label is rounded.
 */
#include "core/ui/debug_slider_option_item.h"

#include <cmath>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"

COMPONENT(DebugSliderOptionItem)

namespace {

// 0.126 becomes 12.6, then 13, then 0.13.
float RoundToHundredths(float value) { return std::round(value * 100.0f) / 100.0f; }

}  // namespace

void DebugSliderOptionItem::Initialize(float min, float max, std::string desc, bool wholeNumber,
                                       bool roundValue, Action<float> onValueChanged) {
  descBase = std::move(desc);
  bRound = roundValue;
  slider->minValue = min;
  slider->maxValue = max;
  slider->wholeNumbers = wholeNumber;
  // A second Initialize would otherwise leave the earlier listener reporting to its caller as
  // well.
  slider->onValueChanged.RemoveAllListeners();
  slider->onValueChanged.AddListener({this, [this, onValueChanged](float value) {
                                        const float shown =
                                            bRound ? RoundToHundredths(value) : value;
                                        UpdateDescriptionText(shown);
                                        if (onValueChanged) onValueChanged(shown);
                                      }});
  slider->SetValue(min);
  UpdateDescriptionText(min);
}

void DebugSliderOptionItem::SetCurrentValue(float value) { slider->SetValue(value); }

float DebugSliderOptionItem::CurrentValue() const { return slider->value(); }

void DebugSliderOptionItem::UpdateDescriptionText(float value) {
  textDescription->text = fmt::format("{}:{}", descBase, value);
}
