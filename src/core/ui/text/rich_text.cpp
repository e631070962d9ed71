/*
 * Composes link and picture markup into plain layout markup, and keeps two lists of where links
 * and pictures stand in the result. Compose rebuilds both lists from nothing; each frame then lays
 * a sprite over each placeholder, and a click is tested against the boxes of the link ranges. The
 * lists belong to the text last composed, so code that reads them first asks for displayedText()
 * or layout().
 */
#include "core/ui/text/rich_text.h"

#include "engine/text/regex.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/text/input_caret.h"

namespace {

constexpr int m_EmojiCharSize = 4;
constexpr int kAnimatedQuadFrames = 3;
constexpr float kSecondsPerQuadFrame = 0.25f;

struct RichTextPatterns {
  Regex s_Regex{R"((?s)<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?)/>)"};
  Regex s_HrefRegex{R"((?s)<a href=([^>\n\s]+)>(.*?)(</a>))"};
};

// A percentage is taken of the font size.
float ReadQuadSize(std::string_view text, int fontSize) {
  // At font size 40, "50%" gives 20 and "50" gives 50. What cannot be parsed gives 0.
  if (!text.ends_with('%')) return ParseFloat(text).value_or(0);
  text.remove_suffix(1);
  return ParseFloat(text).value_or(0) / 100 * static_cast<float>(fontSize);
}

}  // namespace

COMPONENT(RichText)

std::u16string RichText::Compose(std::u16string source) {
  m_HrefInfos.clear();
  quads.clear();
  quadMarkupLength = 0;
  stoppedAnimations.clear();
  if (!richText) return source;
  // The patterns run over UTF-8, so match offsets are bytes, while the stored indices count UTF-16
  // units of the output.
  const std::string markup = ToUtf8(source);
  std::string output;
  size_t copied = 0;
  for (const RegexMatch& link : Global<RichTextPatterns>().s_HrefRegex.Matches(markup)) {
    AppendWithQuads(markup.substr(copied, link.offset - copied), output);
    output += "<color=blue>";
    // Measured after the colour tag and, for the end, before its closing tag, so the range covers
    // the label alone. A picture inside the label falls in the range too.
    const int start = Utf16Length(output);
    AppendWithQuads(link.Group(2), output);
    m_HrefInfos.push_back({start, Utf16Length(output), link.Group(1)});
    output += "</color>";
    copied = link.offset + link.value().size();
  }
  AppendWithQuads(markup.substr(copied), output);
  return ToUtf16(output);
}

void RichText::AppendWithQuads(std::string_view piece, std::string& output) {
  size_t copied = 0;
  for (const RegexMatch& quad : Global<RichTextPatterns>().s_Regex.Matches(piece)) {
    const std::string& name = quad.Group(1);
    const float size = ReadQuadSize(quad.Group(2), fontSize);
    // The index is taken after the size tag is appended, so it points at the placeholder itself.
    output += fmt::format("{}<size={}>", piece.substr(copied, quad.offset - copied), size);
    // A name without '#' is used whole.
    quads.push_back({Utf16Length(output), name.substr(name.find('#') + 1), size});
    // An em quad is as wide as the font size, so the size tag makes it reserve the picture's
    // width.
    output += "\u2001</size>";
    quadMarkupLength += Utf16Length(quad.value());
    copied = quad.offset + quad.value().size();
  }
  output += piece.substr(copied);
}

int RichText::RealLength() {
  displayedText();
  // With 10 plain characters and one quad tag of 40, this is 50 + 4 - 40 = 14. Link tags still
  // count.
  return Utf16Length(text) + m_EmojiCharSize * static_cast<int>(quads.size()) - quadMarkupLength;
}

Ref<Sprite> RichText::LoadSprite(const std::string& name) {
  if (!name.starts_with("gif")) return FindSprite(name);
  // At 0.6 seconds this is frame 2, and at 0.75 it is 0 again. The clock is shared, so animated
  // pictures run in step.
  const int frame = static_cast<int>(Time::time() / kSecondsPerQuadFrame) % kAnimatedQuadFrames;
  return FindSprite(fmt::format("{}_{}", name.substr(0, name.find('_')), frame));
}

void RichText::SetImageAnimationActive(const Ref<Image>& _image, const std::string& /*atlasname*/,
                                       const std::string& /*_name*/, bool active) {
  if (!_image) return;
  // Dropped first in both cases, so stopping a picture twice leaves a single entry.
  std::erase_if(stoppedAnimations,
                [&_image](const Weak<Image>& image) { return image.object() == _image.object(); });
  if (!active) stoppedAnimations.emplace_back(_image);
}

void RichText::UpdateQuadImage() {
  displayedText();
  // Must come before PictureAt, so that images already under the text are reused.
  if (!quads.empty()) AdoptImagesBelow();
  for (size_t i = 0; i < quads.size(); ++i) {
    const Ref<Image> picture = PictureAt(i);
    const bool stopped = picture && std::ranges::any_of(stoppedAnimations, [&](const auto& image) {
                           return image.object() == picture.object();
                         });
    ShowPicture(i, quads[i].index, quads[i].size,
                stopped ? picture->sprite : LoadSprite(quads[i].spriteName));
  }
  // Hides what a text with more pictures left over, or all of them when there are none now.
  HidePicturesFrom(quads.size());
}

void RichText::OnPointerClick(const PointerEventData& data) {
  const TextLayout& placed = layout();
  const Rect rect = transform()->rect();
  // Measured from the rectangle's top left corner, from which the layout places its characters.
  const Vec2 point = ScreenToLocalPoint(*transform(), data.position) - Vec2(rect.x, rect.max().y);
  for (const HrefInfo& link : m_HrefInfos) {
    const std::vector<Rect> boxes = RangeRects(placed, link.startIndex, link.endIndex);
    if (std::ranges::any_of(boxes, [point](const Rect& box) { return box.Contains(point); })) {
      // The listener gets a copy and the loop ends here, because it may change the text and so
      // clear m_HrefInfos.
      return onHrefClick.Invoke(std::string(link.name));
    }
  }
}
