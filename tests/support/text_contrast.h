#pragma once

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raycast.h"
#include "engine/ui/text/text.h"

/// Relative luminance, as the common readability measure weighs the channels.
inline float Luminance(Color color) {
  const auto linear = [](float channel) {
    return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// From 1 (the same) to 21 (black on white).
inline float ContrastRatio(Color a, Color b) {
  const float lighter = std::max(Luminance(a), Luminance(b));
  const float darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05f) / (darker + 0.05f);
}

/// `over` laid on `under` at `over`'s alpha times `alpha`; the result is opaque.
inline Color Over(Color over, Color under, float alpha = 1) {
  const float a = over.a * alpha;
  return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a),
          over.b * a + under.b * (1 - a), 1};
}

/// The colour under `point` of what is drawn before graphic `index`, when only plain shapes lie
/// there down to an opaque one; none where a picture or a gradient shows through.
inline std::optional<Color> PlainBackdrop(const std::vector<engine::VisibleGraphic>& drawn,
                                          size_t index, Vec2 point) {
  constexpr float kOpaque = 0.99f;
  std::vector<Color> layers;  // From the top down.
  for (size_t below = index; below-- > 0;) {
    const engine::VisibleGraphic& seen = drawn[below];
    if (seen.graphic.As<engine::Text>() || !seen.screenRect.Contains(point)) continue;
    const Ref<engine::Image> image = seen.graphic.As<engine::Image>();
    if (!image || image->sprite || image->gradient.a > 0 || !image->fillCenter) return std::nullopt;
    const Color color = image->color.WithAlpha(image->color.a * seen.alpha);
    if (color.a <= 0) continue;
    layers.push_back(color);
    if (color.a >= kOpaque) break;
  }
  if (layers.empty() || layers.back().a < kOpaque) return std::nullopt;
  Color backdrop = layers.back();
  for (auto layer = layers.rbegin() + 1; layer != layers.rend(); ++layer)
    backdrop = Over(*layer, backdrop);
  return backdrop;
}

/// The texts under `root` that stand out from the plain shape drawn behind them by less than
/// `least` (4.5 is the usual floor for small type), each told with its object's name, its words
/// and the ratio. A text over a picture or a gradient is not judged: a look at the screen is.
inline std::vector<std::string> TextsHardToRead(const Ref<Transform>& root, float least = 4.5f) {
  std::vector<std::string> faults;
  const std::vector<engine::VisibleGraphic> drawn = engine::VisibleGraphics();
  for (size_t index = 0; index < drawn.size(); ++index) {
    const Ref<engine::Text> text = drawn[index].graphic.As<engine::Text>();
    if (!text || !text->icon.empty() || text->PlainText().empty() ||
        !text->transform()->IsChildOf(root))
      continue;
    const auto backdrop = PlainBackdrop(drawn, index, drawn[index].screenRect.center());
    if (!backdrop) continue;
    const float ratio = ContrastRatio(Over(text->color, *backdrop, drawn[index].alpha), *backdrop);
    if (ratio < least) {
      faults.push_back(fmt::format("{} \"{}\": {:.1f} to 1", text->gameObject()->name,
                                   text->PlainText(), ratio));
    }
  }
  return faults;
}
