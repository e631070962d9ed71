// Where a visit's character is on the screen, and the gestures a finger makes on it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/driver/driver.h"
#include "engine/driver/scene_point.h"

namespace TouchParts {

/// Where a finger presses the shown body part whose colliders carry `tag`, on the screen.
inline Vec2 OnScreen(std::string_view tag) {
  if (const std::optional<Vec2> point = engine::ScenePoint(tag)) return *point;
  throw std::runtime_error("no shown part " + std::string(tag));
}

/// Lifts the item at `slot` with a sideways drag and lets go at `drop`.
inline void CarryItemTo(engine::Driver& driver, Vec2 slot, Vec2 drop) {
  driver.Press(slot);
  driver.MoveTo(slot + Vec2{80, 10}, 0.2f);
  driver.MoveTo(drop, 0.4f);
  driver.Release();
}

/// Out by more than 90 pixels and back within 58.5.
inline void Rub(engine::Driver& driver, Vec2 start) {
  driver.Press(start);
  driver.MoveTo(start + Vec2{120, 0}, 0.2f);
  driver.MoveTo(start + Vec2{20, 0}, 0.2f);
  driver.Release();
}

}  // namespace TouchParts
