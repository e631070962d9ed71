/*
 * Turns a text into one entry per UTF-16 unit, each with its look, glyph and advance. ApplyTags
 * strips the tags and points each unit left to its entry, ShapeRuns fills in glyphs font by font,
 * and last come white space and line breaks. Entries keep the index of their unit in the source,
 * so those of tags stay at their defaults.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/base/strings.h"
#include "engine/text/font.h"
#include "engine/text/rich_tags.h"

namespace engine {
namespace {

using CharacterKind = ShapedCharacter::Kind;

constexpr int kLargestTagSize = 500;
constexpr float kTabWidth = 1;

// The tags that are open at some place in a text.
class OpenTags {
 public:
  void Apply(const RichTag& tag) {
    switch (tag.kind) {
      case RichTag::Kind::Bold:
        return Count(bold_, tag);
      case RichTag::Kind::Italic:
        return Count(italic_, tag);
      case RichTag::Kind::Size:
        return Stack(sizes_, tag, ReadSize);
      case RichTag::Kind::Color:
        return Stack(colors_, tag, Color::Parse);
    }
  }

  ShapedCharacter Styled(const TextStyle& style) const {
    return {.kind = CharacterKind::Blank,
            .italic = style.italic || italic_ > 0,
            .font = &Font::Get(style.font, style.bold || bold_ > 0, style.language),
            .size = sizes_.back(),
            .color = colors_.back()};
  }

 private:
  static std::optional<int> ReadSize(std::string_view text) {
    const std::optional<float> size = ParseFloat(text);
    // Written so that NaN is refused along with sizes below 1. A size of 40.7 gives 40, and 9999
    // gives 500.
    if (!size || !(*size >= 1)) return std::nullopt;
    return static_cast<int>(std::min<float>(*size, kLargestTagSize));
  }

  static void Count(int& depth, const RichTag& tag) {
    // A closing tag with nothing open is ignored, so it cannot cancel a later opening one.
    depth = std::max(0, depth + (tag.closes ? -1 : 1));
  }

  // A value that cannot be read leaves the look as it is.
  template <class T, class Read>
  static void Stack(std::vector<std::optional<T>>& stack, const RichTag& tag, Read read) {
    if (!tag.closes) {
      const std::optional<T> value = read(ToUtf8(tag.value));
      // An unreadable value still pushes a copy of the top, so that its closing tag removes this
      // entry: in "<size=40><size=x>a</size>b</size>" both a and b are 40.
      stack.push_back(value ? value : stack.back());
    } else if (stack.size() > 1) {
      // The bottom entry, which stands for no tag at all, is never popped, so back() has something
      // to return.
      stack.pop_back();
    }
  }

  int bold_ = 0;
  int italic_ = 0;
  std::vector<std::optional<int>> sizes_{std::nullopt};
  std::vector<std::optional<Color>> colors_{std::nullopt};
};

// A text without its tags, and the entry that each remaining unit has.
struct PlainText {
  std::u16string units;
  // These point into the ShapedText given to ApplyTags, which must not be resized while they are
  // in use.
  std::vector<ShapedCharacter*> characters;
};

PlainText ApplyTags(std::u16string_view text, const TextStyle& style, ShapedText& shaped) {
  PlainText plain;
  OpenTags tags;
  ShapedCharacter current = tags.Styled(style);
  for (size_t i = 0; i < text.size();) {
    if (const auto tag = style.richText ? ReadRichTag(text.substr(i)) : std::nullopt) {
      tags.Apply(*tag);
      current = tags.Styled(style);
      i += tag->length;
    } else {
      shaped[i] = current;
      plain.characters.push_back(&shaped[i]);
      plain.units += text[i++];
    }
  }
  return plain;
}

// Hands the glyphs of each cluster to the cluster's units, in order.
void ShapeRun(std::u16string_view units, std::span<ShapedCharacter*> characters) {
  const std::vector<ShapedGlyph> glyphs = characters.front()->font->Shape(units);
  int next = 0;
  for (const ShapedGlyph& glyph : glyphs) {
    // Glyphs at clusters 0, 0 and 2 go to units 0, 1 and 2. A unit left without a glyph, such as
    // the second half of a surrogate pair, stays Blank; glyphs beyond the run's last unit are
    // dropped.
    next = std::max(next, glyph.cluster);
    if (next >= ssize(characters)) break;
    ShapedCharacter& character = *characters[next++];
    character.kind = CharacterKind::Glyph;
    character.glyph = glyph.id;
    character.advance = glyph.advance;
    character.offset = glyph.offset;
  }
}

void ShapeRuns(PlainText& plain) {
  for (size_t start = 0, end = 0; start < plain.units.size(); start = end) {
    // Only a change of font ends a run; size and colour do not, as lengths are in ems.
    const Font* font = plain.characters[start]->font;
    while (end < plain.units.size() && plain.characters[end]->font == font) ++end;
    ShapeRun(std::u16string_view(plain.units).substr(start, end - start),
             std::span(plain.characters).subspan(start, end - start));
  }
}

void MarkWhiteSpace(char16_t unit, ShapedCharacter& character) {
  if (unit == u' ') {
    character.kind = CharacterKind::Space;
  } else if (unit < u' ') {
    character.kind = unit == u'\n' ? CharacterKind::LineFeed : CharacterKind::Blank;
    character.advance = unit == u'\t' ? kTabWidth : 0;
  } else if (unit == u'\u2001') {
    character.kind = CharacterKind::Blank;
    character.advance = 1;
  }
}

}  // namespace

ShapedText ShapeText(std::u16string_view text, const TextStyle& style) {
  ShapedText shaped(text.size());
  if (text.empty()) return shaped;
  PlainText plain = ApplyTags(text, style, shaped);
  ShapeRuns(plain);
  const std::vector<BreakQuality> breaks = RateLineBreaks(plain.units, style.language);
  for (size_t i = 0; i < plain.units.size(); ++i) {
    // Must follow ShapeRuns, whose glyphs for control characters it overrides. A space keeps the
    // font's advance.
    MarkWhiteSpace(plain.units[i], *plain.characters[i]);
    plain.characters[i]->breakBefore = breaks[i];
  }
  return shaped;
}

}  // namespace engine
