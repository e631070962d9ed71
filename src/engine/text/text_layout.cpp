/*
 * Turns shaped characters into lines and positions inside the text box. A Typesetter runs four
 * passes over one TextLayout: advances are measured, line breaking sums them, stacking sets
 * positions from the line's start and top, and alignment shifts the result by the free space. Each
 * pass reads what earlier ones wrote, so their order is fixed. With best fit, LayOutText repeats
 * the whole run at several sizes to search for the largest that fits.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"

namespace engine {
namespace {

// Keeps a box sized to its text from wrapping through rounding.
constexpr float kFitTolerance = 0.01f;

// Lays a text out at one font size.
class Typesetter {
 public:
  Typesetter(const ShapedText& text, const TextSettings& settings, int fontSize)
      : text_(text),
        settings_(settings),
        font_(Font::Get(settings.style.font, settings.style.bold, settings.style.language)) {
    layout_.fontSize = fontSize;
  }

  // Callable on a temporary alone, because it moves the layout out and leaves nothing to run
  // again.
  TextLayout Run() && {
    MeasureCharacters();
    BreakLines();
    StackLines();
    Align();
    return std::move(layout_);
  }

 private:
  using Kind = ShapedCharacter::Kind;

  int length() const { return static_cast<int>(text_.size()); }

  void MeasureCharacters() {
    const auto baseSize = static_cast<float>(layout_.fontSize);
    // Size tags are relative to the set font size, so best fit scales them too: with a font size
    // of 32, a run at 16 lays a tag of 40 out at 20. The lower limit of 1 avoids a division by
    // zero.
    const float tagScale = baseSize / static_cast<float>(std::max(settings_.fontSize, 1));
    layout_.characters.reserve(text_.size());
    for (const ShapedCharacter& character : text_) {
      const float size = character.size ? static_cast<float>(*character.size) * tagScale : baseSize;
      // Units without an advance, such as tags, get no spacing, or they would open gaps.
      const float spacing = character.advance > 0 ? settings_.letterSpacing : 0;
      layout_.characters.push_back({0, (character.advance + spacing) * size, size});
    }
  }

  void BreakLines() {
    int start = 0;
    // Runs once even for an empty text, because Align needs a line to read.
    do {
      const int end = FindLineEnd(start);
      layout_.lines.push_back({start, end});
      start = end;
    } while (start < length());
    if (!text_.empty() && text_.back().kind == Kind::LineFeed) {
      layout_.lines.push_back({start, start});
    }
  }

  int FindLineEnd(int start) {
    const bool wraps = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
    BreakQuality bestQuality = BreakQuality::Never;
    int best = start;
    float width = 0;
    for (int i = start; i < length(); ++i) {
      const ShapedCharacter& character = text_[i];
      if (character.kind == Kind::LineFeed) return i + 1;
      // Asking for some width first keeps a break off the line's start, so each wrap moves
      // forward. Of equal breaks the later wins, while a weaker one never displaces a stronger one
      // before it.
      if (width > 0 && character.hasQuad() && character.breakBefore >= bestQuality) {
        bestQuality = character.breakBefore;
        best = i;
      }
      const float advance = layout_.characters[i].advance;
      width += advance;
      // Spaces never overflow, so they hang over the edge instead of starting the next line.
      const bool overflows =
          character.hasQuad() && advance > 0 && width > settings_.boxSize.x + kFitTolerance;
      // With no break found yet, the line runs on past the edge and is cut at the first one that
      // turns up.
      if (wraps && overflows && bestQuality != BreakQuality::Never) {
        layout_.splitsWord |= bestQuality == BreakQuality::LastResort;
        return best;
      }
    }
    return length();
  }

  // Places the line's characters from x = 0 and returns the largest font size among them.
  float SetLine(TextLine& line) {
    float x = 0;
    float largest = 0;
    for (int i = line.start; i < line.end; ++i) {
      PlacedCharacter& placed = layout_.characters[i];
      placed.x = x;
      x += placed.advance;
      if (!text_[i].hasQuad()) continue;
      // Set at units with a quad, so spaces count once something follows them: advances of 10, 5,
      // 10 and 5 for "A B " give a width of 25, not 30.
      line.width = x;
      largest = std::max(largest, placed.fontSize);
    }
    return largest > 0 ? largest : static_cast<float>(layout_.fontSize);
  }

  bool IsTrailingBlank(const TextLine& line) const {
    // The first line is exempt, so even an empty text has one visible line.
    return line.start > 0 && std::all_of(text_.begin() + line.start, text_.end(),
                                         [](const auto& unit) { return unit.kind == Kind::Tag; });
  }

  void StackLines() {
    const bool truncates = settings_.verticalOverflow == VerticalWrapMode::Truncate;
    float top = 0;
    for (TextLine& line : layout_.lines) {
      const float size = SetLine(line);
      line.top = top;
      line.baseline = top + font_.ascent() * size;
      line.bottom = line.baseline + font_.descent() * size;
      top += (line.bottom - line.top) * settings_.lineSpacing;
      if (IsTrailingBlank(line)) continue;
      layout_.size = {std::max(layout_.size.x, line.width), line.bottom};
      if (!truncates || line.start == 0 || line.bottom <= settings_.boxSize.y + kFitTolerance) {
        ++layout_.visibleLineCount;
      }
    }
  }

  void Align() {
    const Vec2 shares = AlignmentShares(settings_.alignment);
    // Truncated text is aligned by the lines that show. The index is valid because StackLines
    // always counts the first line.
    const float height = layout_.lines[layout_.visibleLineCount - 1].bottom;
    // Negative when the text is taller than the box: 140 in a box of 100, aligned to the middle,
    // starts at -20 and spills equally at both ends.
    const float top = (settings_.boxSize.y - height) * shares.y;
    for (TextLine& line : layout_.lines) {
      line.left = (settings_.boxSize.x - line.width) * shares.x;
      line.top += top;
      line.baseline += top;
      line.bottom += top;
      for (int i = line.start; i < line.end; ++i) layout_.characters[i].x += line.left;
    }
  }

  const ShapedText& text_;
  const TextSettings& settings_;
  const Font& font_;
  TextLayout layout_;
};

// One line may be taller than its box, since the line box is roomier than the letters.
bool FitsBox(const TextLayout& layout, Vec2 box) {
  const float height =
      layout.lines.size() == 1 ? static_cast<float>(layout.fontSize) : layout.size.y;
  return !layout.splitsWord && layout.size.x <= box.x + kFitTolerance &&
         height <= box.y + kFitTolerance;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextSettings& settings) {
  const auto layOutAt = [&](int size) { return Typesetter(text, settings, size).Run(); };
  if (!settings.bestFit) return layOutAt(settings.fontSize);

  TextLayout largest = layOutAt(settings.maxFontSize);
  if (FitsBox(largest, settings.boxSize)) return largest;
  int fitting = std::min(settings.minFontSize, settings.maxFontSize);
  int tooLarge = settings.maxFontSize;
  // Halves the gap until the two sizes are neighbours. From 10 and 40 it tries 25, then 32 if that
  // fits or 17 if not. The lower limit is never tested, so it is the result when nothing larger
  // fits.
  while (fitting + 1 < tooLarge) {
    const int middle = (fitting + tooLarge) / 2;
    (FitsBox(layOutAt(middle), settings.boxSize) ? fitting : tooLarge) = middle;
  }
  return layOutAt(fitting);
}

TextLayout LayOutText(std::u16string_view text, const TextSettings& settings) {
  return LayOutText(ShapeText(text, settings.style), settings);
}

}  // namespace engine
