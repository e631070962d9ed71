/*
 * Converts between character indices and positions in a TextLayout, and draws the marked
 * rectangles as quads. CaretRect and RangeRects both go through RectInLine, while CaretIndexAt
 * leads from a point back to an index. Line edges count y downwards and rectangles upwards, hence
 * the negations.
 */
#include "engine/ui/text/input_caret.h"

#include <algorithm>

namespace engine {
namespace {

float EdgeInLine(const TextLayout& layout, const TextLine& line, int index) {
  // An index outside the line is clamped to its edges, which lets RangeRects pass the whole range
  // for each line.
  if (index <= line.start) return line.left;
  const PlacedCharacter& before = layout.characters[std::min(index, line.end) - 1];
  return before.x + before.advance;
}

Rect RectInLine(const TextLayout& layout, const TextLine& line, int start, int end) {
  return Rect::FromCorners({EdgeInLine(layout, line, start), -line.bottom},
                           {EdgeInLine(layout, line, end), -line.top});
}

}  // namespace

COMPONENT(InputCaret)

void InputCaret::FillMesh(Mesh& mesh, const MeshContext& context) {
  const Vec2 topLeft(context.rect.x, context.rect.max().y);
  for (const auto& [rect, markColor] : marks) {
    mesh.AddQuad(Rect::FromCorners(topLeft + rect.min(), topLeft + rect.max()), {},
                 markColor * color);
  }
}

Rect CaretRect(const TextLayout& layout, int index) {
  // Finds the last line starting at or before the index: with starts 0 and 5, index 5 belongs to
  // the second line. Some line must start at or below the index.
  const auto line = std::ranges::upper_bound(layout.lines, index, {}, &TextLine::start) - 1;
  return RectInLine(layout, *line, index, index);
}

int CaretIndexAt(const TextLayout& layout, Vec2 point) {
  const auto last = layout.lines.end() - 1;
  const auto line = std::find_if(layout.lines.begin(), last,
                                 [&](const TextLine& each) { return -point.y < each.bottom; });
  // Before the last line, stops ahead of the final character, since the index after it can belong
  // to the next line.
  const int end = line == last ? line->end : line->end - 1;
  for (int i = line->start; i < end; ++i) {
    if (point.x < layout.characters[i].x + layout.characters[i].advance / 2) return i;
  }
  return end;
}

std::vector<Rect> RangeRects(const TextLayout& layout, int start, int end) {
  std::vector<Rect> rects;
  for (const TextLine& line : layout.lines) {
    if (std::max(start, line.start) < std::min(end, line.end)) {
      rects.push_back(RectInLine(layout, line, start, end));
    }
  }
  return rects;
}

}  // namespace engine
