/*
 * Passes a press on to the callback given by the menu and shows one of three looks, read from the
 * menu's current mode.
 */
#include "scenario/menu/auto_button.h"

#include "scenario/menu/menu_manager.h"

namespace TAVRO::Adv::Menu {

COMPONENT(Adv::Menu::AutoButton)

void AutoButton::Awake() {
  SetButtonListener(button, {this, [this] {
                               if (OnAuto) OnAuto();
                             }});
  if (text) text->key = "ADV_AUTO_BUTTON";
}

void AutoButton::OnEnable() { SetView(); }

void AutoButton::Init(Ref<MenuManager> owner, Action<> onAuto) {
  menu = owner;
  OnAuto = std::move(onAuto);
  SetView();
}

void AutoButton::SetView() {
  const Ref<MenuManager> owner = menu;
  const AutoPlayType mode = owner ? owner->CurrentAutoPlayType : AutoPlayType::Off;
  // Without a menu the mode falls back to Off, so the owner test is what keeps the normal look
  // hidden.
  SetActive(goNormal, owner && mode == AutoPlayType::Off);
  SetActive(goAuto, owner && mode == AutoPlayType::Normal);
  SetActive(goFastAuto, owner && mode == AutoPlayType::Fast);
}

}  // namespace TAVRO::Adv::Menu
