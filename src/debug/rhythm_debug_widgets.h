// The small widgets that debug screens are built from.
#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "debug/developer_scenes.h"

namespace engine {
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine

class DebugButton : public UIBase {
 public:
  /// Without an action the button cannot be pressed.
  void Set(std::string str, Action<> action, std::string tag);
  void SetText(std::string str);
  const std::string& Tag() const { return tag_; }

 private:
  Ref<Text> text;
  Ref<Button> button;
  FIELDS(DebugButton, text, button)

  std::string tag_;
};

class DebugInput : public UIBase {
 public:
  /// With `isNoBtn` the button is hidden and the action hears every change of the field.
  void Set(std::string name, Action<std::string> action, bool isNoBtn, std::string defaultText);
  /// The button: the action with the field's text.
  void OnClick();

 private:
  Ref<Text> nameText;
  Ref<Button> button;
  Ref<InputField> input;
  FIELDS(DebugInput, nameText, button, input)

  Action<std::string> btnAction;
};

class DebugDropdown : public UIBase {
 public:
  void Set(std::string name, std::vector<std::string> list, Action<int> action, int SelectID);

 private:
  Ref<Text> text;
  Ref<Dropdown> drop;
  FIELDS(DebugDropdown, text, drop)
};

class DebugToggle : public UIBase {
 public:
  void Set(std::string text, Action<bool> action, bool initialValue);
  const OptionalRef<Toggle>& _Toggle() const { return toggle; }

 private:
  OptionalRef<Toggle> toggle;
  Ref<Text> label;
  FIELDS(DebugToggle, toggle, label)
};

class DebugText : public UIBase {
 public:
  /// A font size of 0 keeps the text's own.
  void Set(std::string str, int fontSize);

 private:
  Ref<Text> text;
  FIELDS(DebugText, text)
};

/// A frame-rate label, left empty.
class DebugFPS : public Component {
 protected:
  void Awake() override;

 private:
  OptionalRef<Text> m_textLabel;
  float m_warningTime = 0;
  FIELDS(DebugFPS, m_textLabel, m_warningTime)
};

class DebugTimeInputObject : public UIBase {
 public:
  void SetOnSubmit(Action<std::string> del);
  /// Leaves a field that is being edited as the player types it.
  void SetText(const std::string& s);
  const OptionalRef<InputField>& Input() const { return input; }

 private:
  OptionalRef<InputField> input;
  FIELDS(DebugTimeInputObject, input)
};

/// The server time, in Japan's time zone, as year, month, day, hour, minute and second fields.
class DebugTimeInputItem : public UIBase {
 public:
  void Set(Action<> action);
  /// 0 and false for a missing field.
  static bool TryParse(const Ref<DebugTimeInputObject>& obj, int& ret);
  DateTime ShownTime() const { return time_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnSubmit(std::string text);
  std::vector<Ref<DebugTimeInputObject>> Fields() const;

  OptionalRef<DebugTimeInputObject> inputY;
  OptionalRef<DebugTimeInputObject> inputM;
  OptionalRef<DebugTimeInputObject> inputD;
  OptionalRef<DebugTimeInputObject> inputH;
  OptionalRef<DebugTimeInputObject> inputMinutes;
  OptionalRef<DebugTimeInputObject> inputS;
  FIELDS(DebugTimeInputItem, inputY, inputM, inputD, inputH, inputMinutes, inputS)

  DateTime time_;
  Action<> onSet;
};

class DebugDays : public UIBase {
 private:
  OptionalRef<Button> button;
  OptionalRef<InputField> input;
  FIELDS(DebugDays, button, input)
};

class DebugMinutes : public UIBase {
 private:
  OptionalRef<Button> button;
  OptionalRef<InputField> input;
  FIELDS(DebugMinutes, button, input)
};

class DebugMenu : public UIBase {};
