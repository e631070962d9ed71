/*
 * Maps the pointer's place on the track to a value between `minValue` and `maxValue`, and that
 * value back to the handle and the fill.
 */
#include "engine/ui/widgets/slider.h"

#include <cmath>

#include "engine/ui/graphics/image.h"

namespace engine {

COMPONENT(Slider)

void Slider::SetValue(float value) {
  const float before = this->value();
  // Constrained before the comparison, so with whole numbers a drag from 2.6 to 3.2 stays at 3 and
  // fires nothing.
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  TrackWidget::OnPointerDown(data);
  OnDrag(data);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (!IsInteractable()) return;
  SetNormalizedValue(FractionAt(handleRect ? handleRect : fillRect, data.position));
}

void Slider::LateUpdate() {
  TrackWidget::LateUpdate();
  const float fraction = normalizedValue();
  Place(handleRect, fraction, fraction);
  const Ref<Image> fill = fillRect ? fillRect->GetComponent<Image>() : nullptr;
  if (fill && fill->type == ImageType::Filled) {
    fill->fillAmount = fraction;
  } else {
    Place(fillRect, 0, fraction);
  }
}

float Slider::Constrain(float value) const {
  return std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
}

}  // namespace engine
