/*
 * Edits a UTF-16 text through an anchor and a caret, which may lie in either order with the
 * selection between them; typing and erasing both end in ReplaceSelection, which collapses the two
 * behind what it put in.
 */
#include "engine/ui/text/text_editor.h"

#include <unicode/utf16.h>

namespace engine {

bool TextEditor::SplitsPair(int index) const {
  return index > 0 && index < length() && U16_IS_TRAIL(text_[index]);
}

void TextEditor::SetText(std::u16string text) {
  text_ = std::move(text);
  anchor_ = caret_ = length();
}

void TextEditor::MoveTo(int index, bool extendSelection) {
  caret_ = std::clamp(SplitsPair(index) ? index + 1 : index, 0, length());
  if (!extendSelection) anchor_ = caret_;
}

void TextEditor::Step(int direction, bool extendSelection) {
  if (hasSelection() && !extendSelection) {
    return MoveTo(direction < 0 ? selectionStart() : selectionEnd(), false);
  }
  const int next = caret_ + direction;
  MoveTo(SplitsPair(next) ? next + direction : next, extendSelection);
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = length();
}

void TextEditor::ReplaceSelection(std::u16string_view replacement) {
  const int start = selectionStart();
  text_.replace(start, selectionEnd() - start, replacement);
  anchor_ = caret_ = start + static_cast<int>(replacement.size());
}

void TextEditor::Erase(int direction) {
  // Selecting the neighbour first removes a surrogate pair whole. At the ends of the text MoveTo
  // clamps, so nothing is selected and nothing goes.
  if (!hasSelection()) Step(direction, true);
  ReplaceSelection({});
}

}  // namespace engine
