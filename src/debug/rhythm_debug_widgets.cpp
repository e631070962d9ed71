/*
 * Fills in and wires the small controls of debug screens. Each Set writes the label and starting
 * value first and attaches the caller's action afterwards, so filling in a new control is not
 * reported as a user's change. The time row works differently: Set takes one moment from the game
 * timer, and Update writes it to the six fields on each frame.
 */
#include "debug/rhythm_debug_widgets.h"

#include <charconv>

#include "core/time/game_timer.h"
#include "engine/ui/text/input_field.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/toggle.h"

#if TAVRO_DEVELOPER_SCENES
COMPONENT(DebugButton)
COMPONENT(DebugInput)
COMPONENT(DebugDropdown)
COMPONENT(DebugToggle)
COMPONENT(DebugText)
COMPONENT(DebugFPS)
COMPONENT(DebugTimeInputObject)
COMPONENT(DebugTimeInputItem)
COMPONENT(DebugDays)
COMPONENT(DebugMinutes)
COMPONENT(DebugMenu)
#endif

namespace {

/// The server's clock is shown in Japan's time, nine hours ahead of universal time.
constexpr double kDebugTimeZoneHours = 9;

}  // namespace

void DebugButton::Set(std::string str, Action<> action, std::string tag) {
  text->text = std::move(str);
  if (action) {
    SetButtonListener(button, std::move(action));
  } else {
    button->interactable = false;
  }
  tag_ = std::move(tag);
}

void DebugButton::SetText(std::string str) { text->text = std::move(str); }

void DebugInput::Set(std::string name, Action<std::string> action, bool isNoBtn,
                     std::string defaultText) {
  input->SetText(std::move(defaultText));
  nameText->text = std::move(name);
  btnAction = std::move(action);
  if (isNoBtn) {
    button->gameObject()->SetActive(false);
    // The listener reads btnAction when a change arrives, so it calls whichever action was stored
    // last. An empty action is ignored.
    input->onValueChanged.AddListener({this, [this](const std::string& value) {
                                         if (btnAction) btnAction(value);
                                       }});
  } else {
    SetButtonListener(button, {this, &DebugInput::OnClick});
  }
}

void DebugInput::OnClick() {
  if (btnAction) btnAction(input->text());
}

void DebugDropdown::Set(std::string name, std::vector<std::string> list, Action<int> action,
                        int SelectID) {
  text->text = std::move(name);
  drop->options = std::move(list);
  // The options come first because SelectID is a position in the new list.
  drop->SetValue(SelectID);
  if (action) drop->onValueChanged.AddListener(std::move(action));
}

void DebugToggle::Set(std::string text, Action<bool> action, bool initialValue) {
  label->text = std::move(text);
  // The toggle is optional: without one the label is still filled in and the action is dropped.
  if (!toggle) return;
  toggle->SetIsOn(initialValue);
  if (action) toggle->onValueChanged.AddListener(std::move(action));
}

void DebugText::Set(std::string str, int fontSize) {
  text->text = std::move(str);
  if (fontSize != 0) text->fontSize = fontSize;
}

void DebugFPS::Awake() {
  if (m_textLabel) m_textLabel->text.clear();
}

void DebugTimeInputObject::SetOnSubmit(Action<std::string> del) {
  if (!input) return;
  input->onEndEdit.AddListener({this, [del](const std::string& text) {
                                  if (del) del(text);
                                }});
}

void DebugTimeInputObject::SetText(const std::string& s) {
  // DebugTimeInputItem calls this on every frame, so without the focus test typed characters would
  // be overwritten at once.
  if (input && !input->isFocused()) input->SetText(s);
}

void DebugTimeInputItem::Set(Action<> action) {
  time_ = TAVRO::App::GameTimer::Now();
  onSet = std::move(action);
}

// The order matters, because Update pairs these by position with year, month, day, hour, minute
// and second. Entries may be empty, so callers test each one.
std::vector<Ref<DebugTimeInputObject>> DebugTimeInputItem::Fields() const {
  return {inputY, inputM, inputD, inputH, inputMinutes, inputS};
}

void DebugTimeInputItem::Start() {
  for (const Ref<DebugTimeInputObject>& field : Fields()) {
    if (field) field->SetOnSubmit({this, &DebugTimeInputItem::OnSubmit});
  }
}

// What a typed time should change is not settled: it changes nothing.
void DebugTimeInputItem::OnSubmit(std::string /*text*/) {}

void DebugTimeInputItem::Update() {
  // The shift comes before the split into parts because it can change the date: 20:30 on 31
  // December universal time is shown as 05:30 on 1 January.
  const DateTime shown = time_.ToUniversalTime().AddHours(kDebugTimeZoneHours);
  const int parts[] = {shown.Year(), shown.Month(),  shown.Day(),
                       shown.Hour(), shown.Minute(), shown.Second()};
  const auto fields = Fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i]) fields[i]->SetText(std::to_string(parts[i]));
  }
}

// Accepts only text that is a whole decimal number: "12" gives 12, while empty text, "12a", a
// leading space or a number too large for int gives 0 and false. The range of a date part is not
// checked, so "99" passes.
bool DebugTimeInputItem::TryParse(const Ref<DebugTimeInputObject>& obj, int& ret) {
  ret = 0;
  if (!obj || !obj->Input()) return false;
  const std::string& text = obj->Input()->text();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ret);
  // For "12a" from_chars reports no error and stores 12, so the end position must be compared and
  // ret cleared again.
  if (error != std::errc() || end != text.data() + text.size()) {
    ret = 0;
    return false;
  }
  return true;
}
