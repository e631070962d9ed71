/*
 * Turns a press or drag along the track into a value of 0 to 1, and anchors the handle from that
 * value and `size` in LateUpdate.
 */
#include "engine/ui/widgets/scrollbar.h"

namespace engine {

COMPONENT(Scrollbar)

void Scrollbar::SetValue(float value) {
  if (std::exchange(value_, value) != value) onValueChanged.Invoke(value);
}

void Scrollbar::OnPointerDown(const PointerEventData& data) {
  TrackWidget::OnPointerDown(data);
  grip_ = FractionAt(handleRect, data.position) - HandleStart();
  if (grip_ >= 0 && grip_ <= size) return;
  grip_ = size / 2;  // Beside the handle, which jumps under the pointer.
  OnDrag(data);
}

void Scrollbar::OnDrag(const PointerEventData& data) {
  if (!IsInteractable() || size >= 1) return;
  // With a size of 0.2 and a grip of 0.1, a pointer at 0.5 gives (0.5 - 0.1) / 0.8 = 0.5.
  SetValue(Clamp01((FractionAt(handleRect, data.position) - grip_) / (1 - size)));
}

void Scrollbar::LateUpdate() {
  TrackWidget::LateUpdate();
  Place(handleRect, HandleStart(), HandleStart() + size);
}

}  // namespace engine
