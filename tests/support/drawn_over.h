// What the screen draws over a part of itself, for a part that must show whole.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/raycast.h"
#include "engine/ui/graphics/screen_space.h"

/// The names of the graphics drawn after the first of those at or below `root` that overlap it
/// and are not its own, the nearly clear ones aside; with `among`, only those at or below it.
inline std::vector<std::string> DrawnOver(const Ref<Transform>& root,
                                          const Ref<Transform>& among = nullptr) {
  constexpr float kClear = 0.05f;
  const Rect area = engine::ScreenRect(*root);
  std::vector<std::string> over;
  bool reached = false;
  for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
    const Ref<Transform> drawn = seen.graphic->transform();
    if (drawn->IsChildOf(root)) {
      reached = true;
      continue;
    }
    if (among && !drawn->IsChildOf(among)) continue;
    if (reached && seen.graphic->color.a * seen.alpha > kClear && seen.screenRect.Overlaps(area))
      over.push_back(seen.graphic->gameObject()->name);
  }
  return over;
}
