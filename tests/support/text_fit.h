#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/graphics/raycast.h"
#include "engine/ui/text/text.h"

/// The texts on the screen that run out of their boxes: laid out wider than their rectangles, in
/// more lines than their height holds, or with a word split across lines, each told with its
/// object's name and its words. A single line may stand a little taller than a box made to the
/// size of its letters; a text that a parent's mask or the screen's edge cuts is not counted, as a
/// glance at the picture finds those.
inline std::vector<std::string> TextsOutOfTheirBoxes() {
  constexpr float kFaintest = 0.01f, kSlack = 1;
  std::vector<std::string> faults;
  for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
    const Ref<engine::Text> text = seen.graphic.As<engine::Text>();
    if (!text || seen.alpha <= kFaintest || text->color.a <= kFaintest || !text->icon.empty())
      continue;
    const std::string words = text->PlainText();
    if (words.empty()) continue;
    const Vec2 box = text->transform()->rect().size();
    const engine::TextLayout& laid = text->layout();
    const bool tooTall = laid.lines.size() > 1 && laid.size.y > box.y + kSlack;
    if (laid.size.x > box.x + kSlack || tooTall || laid.splitsWord) {
      faults.push_back(fmt::format("{} \"{}\": {:.0f}x{:.0f} in {:.0f}x{:.0f}{}",
                                   text->gameObject()->name, words, laid.size.x, laid.size.y, box.x,
                                   box.y, laid.splitsWord ? ", a word split" : ""));
    }
  }
  return faults;
}
