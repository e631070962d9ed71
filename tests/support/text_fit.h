#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/raycast.h"
#include "engine/ui/text/text.h"

/// The Chinese or Japanese word that a line of a label, name or heading ends inside, as
/// "チャプター選 / 択" does, when the word is no wider than the box and so could have stood whole
/// on a line; nothing otherwise. Those languages break between any two letters: between words that
/// reads as ordinary wrapping, and so does any break in prose (a text with a sentence's or a
/// clause's mark), which is set solid; inside a label's word it reads as a misprint.
std::optional<std::string> CjkWordSplit(engine::Text& text);

/// How a text that a reader would find cut or spilling runs out of its box: laid out wider than its
/// rectangle, taller than it, or with a word broken across lines; nothing when it fits. A line's
/// leading may stand out of a box cut to the letters: a quarter of it is not seen. Icons are glyphs
/// centred on their box and are left out.
inline std::optional<std::string> TextOutOfItsBox(engine::Text& text) {
  constexpr float kSlack = 1;  // rounding of the glyphs' advances
  const std::string words = text.PlainText();
  if (!text.icon.empty() || words.empty()) return std::nullopt;
  const Vec2 box = text.transform()->rect().size();
  const engine::TextLayout& laid = text.layout();
  const float leading = laid.size.y / static_cast<float>(laid.lines.size()) / 4;
  const std::optional<std::string> splitCjkWord = CjkWordSplit(text);
  if (laid.size.x <= box.x + kSlack && laid.size.y <= box.y + std::max(kSlack, leading) &&
      !laid.splitsWord && !splitCjkWord)
    return std::nullopt;
  const std::string split = laid.splitsWord ? ", a word split"
                            : splitCjkWord  ? fmt::format(", \"{}\" split", *splitCjkWord)
                                            : "";
  return fmt::format("{} \"{}\": {:.0f}x{:.0f} in {:.0f}x{:.0f}{}", text.gameObject()->name, words,
                     laid.size.x, laid.size.y, box.x, box.y, split);
}

/// The texts on the screen that run out of their boxes, each told with its object's name, its words
/// and its sizes. A text that a parent's mask or the screen's edge cuts is not counted, as a glance
/// at the picture finds those.
inline std::vector<std::string> TextsOutOfTheirBoxes() {
  constexpr float kFaintest = 0.01f;
  std::vector<std::string> faults;
  for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
    const Ref<engine::Text> text = seen.graphic.As<engine::Text>();
    if (!text || seen.alpha <= kFaintest || text->color.a <= kFaintest) continue;
    if (auto fault = TextOutOfItsBox(*text)) faults.push_back(std::move(*fault));
  }
  return faults;
}

/// The texts shown under `root` that run out of their boxes, told as above.
inline std::vector<std::string> TextsOutOfTheirBoxes(const GameObject& root) {
  std::vector<std::string> faults;
  for (const Ref<engine::Text>& text : root.GetComponentsInChildren<engine::Text>()) {
    if (!text->enabled()) continue;
    if (auto fault = TextOutOfItsBox(*text)) faults.push_back(std::move(*fault));
  }
  return faults;
}
