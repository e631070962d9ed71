#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

/// Follows one finger, or the mouse, and sends the events of its gestures.
class Pointer {
 public:
  explicit Pointer(int id) { data_.pointerId = id; }

  void Follow(const Touch& touch, int dragThreshold);
  /// For a mouse whose button is up.
  void Hover(Vec2 position);
  void Scroll(Vec2 notches);
  /// Ends any gesture without a click, and leaves whatever the pointer is over.
  void Cancel();

  bool isDown() const { return down_; }

 private:
  void Enter(const Ref<GameObject>& object);
  void Press();
  void Drag(int threshold);
  void Release(bool mayClick);

  PointerEventData data_;
  Ref<GameObject> clickTarget_;
  std::vector<Ref<GameObject>> entered_;
  bool down_ = false;
};

}  // namespace engine
