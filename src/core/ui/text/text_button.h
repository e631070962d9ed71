#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/sound/se_id.h"
#include "core/ui/ui_base.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

namespace UI {

// A button with a label, a disabled look and a click sound.
class TextButton : public UIBase {
 public:
  void Init(std::string strText, Action<> action, bool bOneShot = false);
  // An empty text keeps the old label.
  void SetText(std::string str);
  void SetButtonListener(Action<> action, bool bOneShot = false);

  // Shows the disabled look and lets touches pass through.
  void SetButtonInteractable(bool flag);
  void SetIsEnable(bool flag) { SetButtonInteractable(flag); }
  // Changes only the look.
  void SetActiveDisable(bool flag);

  Color TextColor() const { return text ? text->color : Color::White(); }
  void SetTextColor(Color color) { SetColor(text, color); }
  Ref<engine::Button> Button() const { return button; }
  Ref<GameObject> GoDisableBase() const { return goDisableBase; }

  TAVRO::Util::Sound::SeId seId = TAVRO::Util::Sound::SeId::Select;  // Invalid is silent.

 private:
  Ref<engine::Button> button;
  OptionalRef<Text> text;
  OptionalRef<GameObject> goDisableBase;
  OptionalRef<GameObject> goDisableFilter;
  std::optional<std::vector<Weak<Graphic>>> graphics;  // Those that took touches at first.
  FIELDS(TextButton, button, text, goDisableBase, goDisableFilter, seId)
};

class TextToggle : public UIBase {
 public:
  void Init(std::string strText, Action<bool> onValueChanged);
  Ref<engine::Toggle> Toggle() const { return toggle; }

 private:
  Ref<engine::Toggle> toggle;
  OptionalRef<Text> text;
  FIELDS(TextToggle, toggle, text)
};

}  // namespace UI
