/*
 * Edits text in a focused field and shows it through a label, with a child object drawing the
 * caret and selection. Keystrokes change editor_ in Update, and Publish then copies the result to
 * text_ and tells the listeners. LateUpdate writes the label first, then builds marks and scrolls
 * from its layout. Typed, pasted and assigned text all pass through Insert, while composition text
 * is only shown and never enters editor_ from here.
 */
#include "engine/ui/text/input_field.h"

#include <unicode/utf16.h>

#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/step/time.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/screen_space.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1.1f;
constexpr char16_t kPasswordMask = u'•';
constexpr float kFarAway = 1e6f;

bool IsAsciiDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool IsAsciiLetter(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

Vec2 TopLeftOf(const Transform& transform) {
  const Rect rect = transform.rect();
  return {rect.x, rect.max().y};
}

}  // namespace

COMPONENT(InputField)

void InputField::Awake() {
  Selectable::Awake();
  editor_.SetText(ToUtf16(text_));
  // A caret that is already referenced is kept, so another Awake adds no second one.
  if (caret_) return;
  caret_ = GameObject::Create("Caret", textComponent->transform())->AddComponent<InputCaret>();
  // Anchored to all of the label, so that marks measured from the label's top left corner line up
  // with its text.
  caret_->transform()->anchorMin = Vec2(0);
  caret_->transform()->anchorMax = Vec2(1);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  // Emptying the editor first makes the limit and the position rules in Validate apply to the new
  // value alone.
  editor_.SetText({});
  Insert(value);
  text_ = ToUtf8(editor_.text());
}

void InputField::SetText(std::string_view value) {
  const std::string before = text_;
  SetTextWithoutNotify(value);
  // Listeners get a copy, so one that sets the text again does not change the string the others
  // are reading.
  if (text_ != before) onValueChanged.Invoke(std::string(text_));
}

void InputField::Publish() {
  const std::string edited = ToUtf8(editor_.text());
  // Strokes that only move the caret end here without an event.
  if (edited == text_) return;
  text_ = edited;
  onValueChanged.Invoke(edited);
}

namespace {

/// A format mark draws nothing, and a direction mark turns the text after it: typed into a name,
/// either makes two names that look alike differ, or a name read the wrong way round.
bool IsInvisibleFormat(char16_t unit) {
  return unit == u'\u00AD' || unit == u'\u061C' || unit == u'\u180E' ||
         (unit >= u'\u200B' && unit <= u'\u200F') || (unit >= u'\u202A' && unit <= u'\u202E') ||
         (unit >= u'\u2060' && unit <= u'\u2069') || unit == u'\uFEFF';
}

}  // namespace

// Returns 0 to refuse a unit. Control and format characters are refused before onValidateInput is
// asked, and a callback that is set replaces the contentType rules altogether.
char16_t InputField::Validate(char16_t unit) const {
  if (unit < u' ' && !(multiLine && unit == u'\n')) return 0;
  if (unit == u'\u007F' || IsInvisibleFormat(unit)) return 0;
  if (onValidateInput) return onValidateInput(ToUtf8(editor_.text()), editor_.caret(), unit);
  switch (contentType) {
    case ContentType::IntegerNumber:
      return IsAsciiDigit(unit) || (unit == u'-' && editor_.selectionStart() == 0) ? unit : 0;
    case ContentType::Alphanumeric:
      return IsAsciiDigit(unit) || IsAsciiLetter(unit) ? unit : 0;
    default:
      return unit;
  }
}

void InputField::Insert(std::string_view typed) {
  const std::u16string units = ToUtf16(typed);
  for (size_t i = 0; i < units.size();) {
    // Takes a surrogate pair as one character, so that it is inserted or dropped whole: if either
    // half is refused, both go.
    std::u16string character = units.substr(i, U16_IS_LEAD(units[i]) ? 2 : 1);
    i += character.size();
    for (char16_t& unit : character) unit = Validate(unit);
    if (character.find(u'\0') != character.npos) continue;
    // The selection is about to be replaced, so it does not count. With five units, two of them
    // selected, one typed unit gives 5 - 2 + 1 = 4. Reaching past the limit ends the insertion;
    // what already fitted stays.
    const auto newLength = editor_.length() - ssize(editor_.selection()) + ssize(character);
    if (characterLimit > 0 && newLength > characterLimit) return;
    editor_.ReplaceSelection(character);
  }
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  // Set before Select(), because OnSelect calls this method again and must find the field already
  // focused.
  focused_ = true;
  textBeforeEditing_ = text_;
  blinkTime_ = 0;
  // Forgets the last announced caret, so that ShowCaret reports its position for the new session.
  announcedCaret_ = {};
  editor_.MoveTo(editor_.length(), false);
  Select();
  Application::StartTextInput(ScreenRect(*transform()));
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection is, so that a nested call through OnDeselect returns at once and
  // onEndEdit fires once.
  focused_ = false;
  Application::StopTextInput();
  // A selection that has already moved to another object is left alone.
  if (EventSystem::currentSelectedGameObject() == gameObject()) {
    EventSystem::SetSelectedGameObject(nullptr);
  }
  onEndEdit.Invoke(std::string(text_));
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  ActivateInputField();
  // Activation puts the caret at the end of the text, so the move to the pressed point has to
  // follow it.
  MoveCaretTo(data.position, false);
}

void InputField::OnDrag(const PointerEventData& data) { MoveCaretTo(data.position, true); }

void InputField::MoveCaretTo(Vec2 screenPoint, bool extendSelection) {
  // During composition the label holds units that editor_ lacks, so an index found in its layout
  // would not fit the editor.
  if (!focused_ || !Input::compositionString().empty()) return;
  // Brings the label up to date with editor_ before its layout is searched.
  ShowText();
  const Transform& label = *textComponent->transform();
  const Vec2 point = ScreenToLocalPoint(label, screenPoint) - TopLeftOf(label);
  editor_.MoveTo(CaretIndexAt(textComponent->layout(), point), extendSelection);
  blinkTime_ = 0;
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) return DeactivateInputField();
  blinkTime_ += Time::unscaledDeltaTime();
  // A copy, since handling Escape takes it out of the list.
  const std::vector<Keystroke> strokes(Input::keystrokes().begin(), Input::keystrokes().end());
  for (const Keystroke& stroke : strokes) {
    // A stroke or a listener may have ended the editing; the strokes left are then dropped.
    if (!focused_) break;
    blinkTime_ = 0;
    Handle(stroke);
    Publish();
  }
}

void InputField::Handle(const Keystroke& stroke) {
  switch (stroke.key) {
    case Key::None:
      return Insert(stroke.text);
    case Key::Paste:
      return Insert(Application::clipboard());
    case Key::Return:
      return multiLine ? Insert("\n") : DeactivateInputField();
    case Key::Escape:
      Input::ConsumeKey(Key::Escape);
      // Restores the text before deactivating, so that onEndEdit reports the old text. The Publish
      // after this stroke then finds nothing new.
      SetText(textBeforeEditing_);
      return DeactivateInputField();
    case Key::Backspace:
      return editor_.Erase(-1);
    case Key::Delete:
      return editor_.Erase(+1);
    case Key::SelectAll:
      return editor_.SelectAll();
    case Key::Copy:
      return CopySelection();
    case Key::Cut:
      CopySelection();
      return editor_.ReplaceSelection({});
    default:
      return Navigate(stroke);
  }
}

void InputField::CopySelection() {
  // Without a selection, or in a password field, the clipboard keeps what it had.
  if (editor_.hasSelection() && contentType != ContentType::Password) {
    Application::SetClipboard(ToUtf8(editor_.selection()));
  }
}

void InputField::Navigate(const Keystroke& stroke) {
  ShowText();
  const TextLayout& layout = textComponent->layout();
  // Vertical moves look up the point one caret height away from the caret's centre. A caret from y
  // -20 to 0 has its centre at -10, and Down looks at -30, the middle of a next line of equal
  // height.
  const Rect caret = CaretRect(layout, editor_.caret());
  const auto moveBy = [&](Vec2 offset) {
    editor_.MoveTo(CaretIndexAt(layout, caret.center() + offset), stroke.shift);
  };
  switch (stroke.key) {
    case Key::Left:
      return editor_.Step(-1, stroke.shift);
    case Key::Right:
      return editor_.Step(+1, stroke.shift);
    case Key::Up:
      return moveBy({0, caret.height});
    case Key::Down:
      return moveBy({0, -caret.height});
    case Key::Home:
      // A point far to the side at the same height makes CaretIndexAt settle on that end of the
      // displayed line.
      return moveBy({-kFarAway, 0});
    case Key::End:
      return moveBy({kFarAway, 0});
    default:
      return;
  }
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  ShowText();
  caret_->marks.clear();
  if (focused_) {
    ShowCaret();
  } else {
    // Without focus, the label scrolls back to the beginning of its text.
    ScrollTo(CaretRect(textComponent->layout(), 0));
  }
}

void InputField::ShowText() {
  if (focused_ || contentType == ContentType::Password) {
    std::u16string shown = editor_.text();
    if (focused_) shown.insert(editor_.caret(), ToUtf16(Input::compositionString()));
    // One mask character for each UTF-16 unit keeps indices in the label equal to those in
    // editor_.
    if (contentType == ContentType::Password) shown.assign(shown.size(), kPasswordMask);
    textComponent->text = ToUtf8(shown);
  } else {
    textComponent->text = text_;
  }
  textComponent->richText = false;
  textComponent->horizontalOverflow =
      multiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  // Tests the label and not text_, so a composition in progress hides the placeholder too.
  if (placeholder) placeholder->SetEnabled(textComponent->text.empty());
}

void InputField::ShowCaret() {
  const TextLayout& layout = textComponent->layout();
  const int compositionEnd = editor_.caret() + Utf16Length(Input::compositionString());
  for (const Rect& rect : RangeRects(layout, editor_.selectionStart(), editor_.selectionEnd())) {
    caret_->marks.push_back({rect, selectionColor});
  }
  for (const Rect& rect : RangeRects(layout, editor_.caret(), compositionEnd)) {
    // With y up, rect.y is the bottom edge, so this strip underlines the composition.
    caret_->marks.push_back({{rect.x, rect.y, rect.width, kCaretWidth}, caretColor});
  }
  Rect caret = CaretRect(layout, compositionEnd);
  caret.width = kCaretWidth;
  // Shown for the first 0.55 of every 1.1 seconds. Strokes and caret moves by pointer reset
  // blinkTime_, so the caret appears at once.
  if (std::fmod(blinkTime_, kBlinkSeconds) < kBlinkSeconds / 2) {
    caret_->marks.push_back({caret, caretColor});
  }
  // Scrolls before the screen position is worked out below, since that depends on where the label
  // ends up.
  ScrollTo(caret);

  // A caret that stays put within the text is not announced again each frame.
  if (caret == announcedCaret_) return;
  announcedCaret_ = caret;
  const Transform& label = *textComponent->transform();
  const auto toScreen = [&](Vec2 point) {
    return WorldToScreenPoint(CameraOf(label),
                              label.TransformPoint(Vec3(TopLeftOf(label) + point, 0)));
  };
  Application::StartTextInput(Rect::FromCorners(toScreen(caret.min()), toScreen(caret.max())));
}

// Moves the label as little as brings the caret into its box, and never past the text's end.
void InputField::ScrollTo(const Rect& caret) {
  Transform& label = *textComponent->transform();
  const Vec2 box = label.rect().size();
  const Vec2 overflow = glm::max(textComponent->layout().size - box, Vec2(0));
  Vec2 scroll = glm::min(scroll_, overflow);
  // In a box 100 wide, a caret from 130 to 133 raises a scroll of 0 to 33. The outer min comes
  // last, so the caret's left edge wins if both cannot fit.
  scroll.x = std::min(std::max(scroll.x, caret.max().x - box.x), caret.x);
  // Scroll counts downwards while the caret's y counts upwards, hence the negations.
  scroll.y = multiLine ? std::min(std::max(scroll.y, -caret.y - box.y), -caret.max().y) : 0;
  // Applies only the change in scroll, which keeps the position the label was given. Scrolling
  // right moves it left, and scrolling down moves it up.
  label.anchoredPosition += (scroll - scroll_) * Vec2(-1, 1);
  scroll_ = scroll;
}

}  // namespace engine
