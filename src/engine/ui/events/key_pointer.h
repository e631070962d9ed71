#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets a held key stand in for a finger on its object, as the rhythm lanes take keys on a
/// desktop: the key presses a pointer at the middle of the object's rectangle, through the same
/// hit test as a finger, and lifts it as the key comes up. Its pointer id is
/// `PointerId::kFirstKey` minus the key's number, so it is held beside fingers and the mouse.
class KeyPointer : public Component {
 public:
  int pointerId() const { return PointerId::kFirstKey - ToInt(key); }

  Key key = Key::None;
  FIELDS(KeyPointer, key)

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Lift();

  bool isPressed_ = false;
  Vec2 pressedAt_{};
};

}  // namespace engine
