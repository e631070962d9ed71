#pragma once

#include "core/ui/ui_base.h"
#include "scenario/message.h"

namespace TAVRO::Adv {
class MenuManager;
}

namespace TAVRO::Adv::Menu {

/// The auto button: one look for each auto mode.
class AutoButton : public UIBase {
 public:
  void Init(Ref<MenuManager> owner, Action<> onAuto);
  /// Shows the look of the menu's mode; none without a menu.
  void SetView();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Action<> OnAuto;
  Ref<Button> button;
  OptionalRef<Text> text;
  OptionalRef<GameObject> goNormal;
  OptionalRef<GameObject> goAuto;
  OptionalRef<GameObject> goFastAuto;
  Weak<MenuManager> menu;
  FIELDS(AutoButton, button, text, goNormal, goAuto, goFastAuto)
};

}  // namespace TAVRO::Adv::Menu
