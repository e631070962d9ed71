#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"

/// The texts shown under `root` that a reader would find cut or spilling: drawn wider or taller
/// than their boxes, or with a word broken across lines. Each is named with its text and sizes.
/// Icons are glyphs centred on their box and are left out.
inline std::vector<std::string> TextsOutOfTheirBoxes(const GameObject& root) {
  constexpr float kSlack = 1;  // rounding of the glyphs' advances
  std::vector<std::string> misfits;
  for (const Ref<engine::Text>& text : root.GetComponentsInChildren<engine::Text>()) {
    if (!text->enabled() || !text->icon.empty() || text->PlainText().empty()) continue;
    const Vec2 box = text->transform()->rect().size();
    const engine::TextLayout& laid = text->layout();
    // A line's leading may stand out of a box cut to the letters; a quarter of it is not seen.
    const float leading = laid.size.y / static_cast<float>(laid.lines.size()) / 4;
    if (laid.size.x <= box.x + kSlack && laid.size.y <= box.y + leading && !laid.splitsWord)
      continue;
    misfits.push_back(fmt::format("{} \"{}\": {:.0f}x{:.0f} in {:.0f}x{:.0f}{}", text->name(),
                                  text->PlainText(), laid.size.x, laid.size.y, box.x, box.y,
                                  laid.splitsWord ? ", a word split" : ""));
  }
  return misfits;
}
