#pragma once

#include "engine/ui/widgets/track_widget.h"

namespace engine {

class Scrollbar : public TrackWidget {
 public:
  /// 0 to 1, and a little beyond while its scroll view is pulled past an end.
  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = value; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

  float size = 0.2f;  ///< The handle's share of the track.

 protected:
  void LateUpdate() override;

 private:
  float HandleStart() const { return Clamp01(value_) * (1 - size); }

  float value_ = 0;
  float grip_ = 0;  ///< From the handle's start to where the pointer holds it.
  FIELDS(Scrollbar, value_, size)
};

}  // namespace engine
