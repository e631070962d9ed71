#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

// A text with a caret and a selection. Indices count UTF-16 units and never split a surrogate pair.
class TextEditor {
 public:
  const std::u16string& text() const { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  int caret() const { return caret_; }
  int selectionStart() const { return std::min(anchor_, caret_); }
  int selectionEnd() const { return std::max(anchor_, caret_); }
  bool hasSelection() const { return anchor_ != caret_; }
  std::u16string selection() const {
    return text_.substr(selectionStart(), selectionEnd() - selectionStart());
  }

  // Puts the caret at the end.
  void SetText(std::u16string text);
  void MoveTo(int index, bool extendSelection);
  // One character back (-1) or on (+1). Without `extendSelection` a selection collapses instead.
  void Step(int direction, bool extendSelection);
  void SelectAll();
  void ReplaceSelection(std::u16string_view replacement);
  // Removes the selection, or else the character before (-1) or after (+1) the caret.
  void Erase(int direction);

 private:
  bool SplitsPair(int index) const;

  std::u16string text_;
  int anchor_ = 0;
  int caret_ = 0;
};

}  // namespace engine
