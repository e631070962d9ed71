#pragma once

#include "engine/ui/widgets/track_widget.h"

namespace engine {

class Slider : public TrackWidget {
 public:
  float value() const { return Constrain(value_); }
  /// Clamps the value, and fires `onValueChanged` if that changes it.
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
  float normalizedValue() const { return InverseLerp(minValue, maxValue, value()); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  OptionalRef<Transform> fillRect;  ///< Stretched over its parent, or filled if a filled image.

 protected:
  void LateUpdate() override;

 private:
  float Constrain(float value) const;

  float value_ = 0;
  FIELDS(Slider, minValue, maxValue, wholeNumbers, value_, fillRect)
};

}  // namespace engine
