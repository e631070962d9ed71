#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/text/input_caret.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_editor.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

// A box to type in. Its label should fill a parent with a RectMask: long text scrolls within it.
// Return ends the editing of a single line; Escape ends it too, and puts the old text back.
class InputField : public Selectable, public DragHandler {
 public:
  NESTED_ENUM(ContentType, Standard, IntegerNumber, Alphanumeric, Password)

  const std::string& text() const { return text_; }
  // The value passes the same limit and filters as typed text.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

  Ref<Text> textComponent;
  OptionalRef<Text> placeholder;
  int characterLimit = 0;  // In UTF-16 units; 0 is no limit.
  ContentType contentType = ContentType::Standard;
  bool multiLine = false;
  Color caretColor{0, 0, 0, 1};
  Color selectionColor{0.66f, 0.81f, 1, 0.5f};

  // Given the text, the position and a new UTF-16 unit, returns the unit to insert, or 0 for none.
  Func<char16_t, const std::string&, int, char16_t> onValidateInput;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Handle(const Keystroke& stroke);
  void Navigate(const Keystroke& stroke);
  void CopySelection();
  void Insert(std::string_view typed);
  char16_t Validate(char16_t unit) const;
  // Makes text() follow the editor, and tells the listeners when that changes it.
  void Publish();

  void ShowText();
  void ShowCaret();
  void ScrollTo(const Rect& caret);
  void MoveCaretTo(Vec2 screenPoint, bool extendSelection);

  std::string text_;
  std::string textBeforeEditing_;
  TextEditor editor_;
  bool focused_ = false;
  float blinkTime_ = 0;
  Vec2 scroll_{0};
  Rect announcedCaret_;
  OptionalRef<InputCaret> caret_;

  FIELDS(InputField, text_, textComponent, placeholder, characterLimit, contentType, multiLine,
         caretColor, selectionColor, onValidateInput, onValueChanged, onEndEdit, caret_)
};

}  // namespace engine
