#pragma once

#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

// Draws an input field's caret, selection and composition underline.
class InputCaret : public Graphic {
 public:
  struct Mark {
    Rect rect;  // From the top left corner, as the functions below give it.
    Color color;
  };

  InputCaret() { raycastTarget = false; }
  void FillMesh(Mesh& mesh, const MeshContext& context) override;

  std::vector<Mark> marks;
};

// Positions are measured from the top left corner of the text's box, with y up.

// A rectangle without width before the character at `index`.
Rect CaretRect(const TextLayout& layout, int index);
// The caret position nearest to a point.
int CaretIndexAt(const TextLayout& layout, Vec2 point);
// One rectangle for each line that the range touches.
std::vector<Rect> RangeRects(const TextLayout& layout, int start, int end);

}  // namespace engine
