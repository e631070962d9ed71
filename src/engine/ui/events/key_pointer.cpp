/*
 * Turns a key's press and release into those of a pointer in the input feed.
 */
#include "engine/ui/events/key_pointer.h"

#include "engine/ui/graphics/screen_space.h"

namespace engine {

COMPONENT(KeyPointer)

void KeyPointer::Update() {
  if (isPressed_ && !Input::GetKey(key)) Lift();
  if (!isPressed_ && Input::GetKeyDown(key)) {
    isPressed_ = true;
    pressedAt_ = ScreenRect(*transform()).center();
    InputFeed::Press(pointerId(), pressedAt_);
  }
}

void KeyPointer::OnDisable() {
  if (isPressed_) Lift();
}

void KeyPointer::Lift() {
  isPressed_ = false;
  // Lifts where it pressed, even if the object has moved since.
  InputFeed::Release(pointerId(), pressedAt_);
}

}  // namespace engine
