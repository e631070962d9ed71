/*
 * Connects the tab buttons to whoever owns the bar. Init hides the tabs that cannot be used and
 * binds each button to its handler; a toggle change then runs through the button's own look and
 * sound, the handler and the owner's callback, and last to OnMoveLine, which lets the underline
 * follow. The count of hidden tabs that goes with it is taken once, at the end of Init, so it is
 * right only for tabs hidden by then. The owner's callbacks are looked up at each change and may
 * be empty.
 */
#include "shop/top/menu_view_controller.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/animation/animation_in_out.h"
#include "engine/anim/tween.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/top/shop_list_cache.h"

namespace TAVRO::Shop {
namespace {

using Localize::LocalizeManager;
using Network::ShopType;
using TabType = MenuViewController::TabType;

}  // namespace

COMPONENT(UI::MenuTab)
COMPONENT(UI::TabLineUI)
COMPONENT(MenuViewController)

namespace UI {

void MenuTab::Awake() { SetToggleListener(toggle, {this, &MenuTab::ToggleChanged}); }

void MenuTab::Init(std::string tabName, Action<bool> changed) {
  SetText(tabNameText, std::move(tabName));
  // Stored before the listener is bound, so a change that comes through the new binding already
  // finds it.
  onValueChanged = std::move(changed);
  SetToggleListener(toggle, {this, &MenuTab::ToggleChanged});
}

void MenuTab::SetIsOn(bool on) {
  if (toggle) toggle->SetIsOn(on);
}

void MenuTab::SetInteractable(bool interactable) { SetButtonInteractable(toggle, interactable); }

bool MenuTab::IsOn() const { return toggle && toggle->isOn(); }

void MenuTab::ToggleChanged(bool value) {
  // Only turning on makes a sound, so a switch that turns one tab off and another on plays it
  // once.
  if (value) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  if (animInOut) value ? animInOut->In(nullptr, false, 1) : animInOut->Out(nullptr, false, 1);
  if (onValueChanged) onValueChanged(value);
}

void TabLineUI::Move(int index, int inactiveToggles) {
  // With tabs 1 and 2 hidden, item (3) moves to place 1 and exchange (4) to place 2, while special
  // (0) stays at 0. With only VIP hidden, tab 1 is not below the count and keeps place 1.
  const int position = inactiveToggles < index ? index - inactiveToggles : index;
  // The first place counts as current from the start, so a first move to 0 leaves the line where
  // the layout put it.
  if (position == selectOld) return;
  selectOld = position;
  if (position < 0 || position >= static_cast<int>(posTransforms.size()) || !lineImage) return;
  const Ref<Transform>& anchor = posTransforms[position];
  if (!anchor) return;
  // Starts from where the line is now, so a move begun during another slide goes on without a
  // jump.
  const Vec2 from = lineImage->transform()->anchoredPosition;
  const Vec2 to = anchor->anchoredPosition;
  TweenPosition::Begin(lineImage->gameObject(), Vec3(from, 0), Vec3(to, 0), kMoveSeconds);
}

}  // namespace UI

void MenuViewController::Init() {
  // Kept for the handlers, which go by this value until the next Init.
  isPurchaseInitialized = Util::Purchasing::PurchaseManager::IsInitialized();
  if (!isPurchaseInitialized) {
    SetActive(TabAt(TabType::NoctaCard), false);
    SetActive(TabAt(TabType::Vip), false);
  }
  // VIP needs both the store and a subscription on show. Init only hides tabs and turns none back
  // on.
  if (!IsVipShown()) SetActive(TabAt(TabType::Vip), false);
  const struct {
    TabType type;
    const char* name;
    void (MenuViewController::*handler)(bool);
  } tabs[] = {{TabType::Special, "SHOP_TAB_SPECIAL", &MenuViewController::InvokeOnSpecial},
              {TabType::NoctaCard, "SHOP_TAB_NOCTACARD", &MenuViewController::InvokeOnNoctdCard},
              {TabType::Vip, "SHOP_TAB_VIP", &MenuViewController::InvokeOnVip},
              {TabType::Item, "SHOP_TAB_ITEM", &MenuViewController::InvokeOnItem},
              {TabType::Exchange, "SHOP_TAB_EXCHANGE", &MenuViewController::InvokeOnExchange}};
  for (const auto& [type, name, handler] : tabs) {
    if (const Ref<UI::MenuTab> tab = TabAt(type))
      tab->Init(LocalizeManager::Get(name), {this, handler});
  }
  // Counted afresh from the buttons' real state, so a repeated Init does not add up, and a tab
  // that was already inactive counts too.
  inactiveTogglesCount = 0;
  for (const auto& tab : toggles)
    if (tab && !tab->gameObject()->activeSelf()) ++inactiveTogglesCount;
}

void MenuViewController::SelectTab(ShopType type) {
  TabType tab = TabType::Special;
  switch (type) {
    case ShopType::NoctaCard:
      tab = TabType::NoctaCard;
      break;
    case ShopType::Item:
      tab = TabType::Item;
      break;
    case ShopType::Exchange:
      tab = TabType::Exchange;
      break;
    case ShopType::Vip:
      tab = TabType::Vip;
      break;
    default:
      break;
  }
  // Only the toggle is set here; the view changes when the toggle reports the change to its
  // listener.
  if (const Ref<UI::MenuTab> button = TabAt(tab)) button->SetIsOn(true);
}

void MenuViewController::SetBadge(TabType type, bool flag) {
  if (const Ref<UI::MenuTab> tab = TabAt(type)) tab->SetBadge(flag);
}

void MenuViewController::SetToggleInteractable(TabType type, bool interactable) {
  if (const Ref<UI::MenuTab> tab = TabAt(type)) tab->SetInteractable(interactable);
}

Ref<UI::MenuTab> MenuViewController::TabAt(TabType type) const {
  // A negative number turns into a huge index, so the one comparison covers both ends.
  const auto index = static_cast<size_t>(type);
  return index < toggles.size() ? toggles[index].get() : nullptr;
}

void MenuViewController::Invoke(TabType type, const Action<bool>& action, bool value) {
  // Runs for a tab turning off as well as on, with the owner told before the line moves.
  if (action) action(value);
  if (OnMoveLine) OnMoveLine(ToInt(type), inactiveTogglesCount);
}

void MenuViewController::InvokeOnSpecial(bool value) { Invoke(TabType::Special, OnSpecial, value); }

void MenuViewController::InvokeOnNoctdCard(bool value) {
  if (!isPurchaseInitialized) return;
  Invoke(TabType::NoctaCard, OnNoctaCard, value);
}

void MenuViewController::InvokeOnVip(bool value) {
  // Hiding the button does not stop SelectTab from turning its toggle on, so the handler checks
  // again, with the subscription read from the list cached now.
  if (!IsVipShown() || !isPurchaseInitialized) return;
  Invoke(TabType::Vip, OnVip, value);
}

void MenuViewController::InvokeOnItem(bool value) { Invoke(TabType::Item, OnItem, value); }

void MenuViewController::InvokeOnExchange(bool value) {
  Invoke(TabType::Exchange, OnExchange, value);
}

}  // namespace TAVRO::Shop
