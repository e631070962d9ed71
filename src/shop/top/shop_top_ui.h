#pragma once

#include "core/ui/ui_base.h"

namespace UI {
class TextButton;
}

namespace TAVRO::Shop {

class MenuViewController;
class SpecialViewController;
class NoctaCardViewController;
class ItemViewController;
class VipViewController;
namespace UI {
class TabLineUI;
}

/// The frame of the shop screen: its titles, the tab bar and underline, the tab views and the
/// legal notices' button. The scene builds the bar first and the tab views once the shop list and
/// the store are ready.
class ShopTopUI : public UIBase {
 public:
  void Init();
  /// Builds every tab view from the cached shop list.
  void InitViews();
  /// Refreshes the one tab view that is open.
  void UpdateView();
  /// The legal notices' button shows only where the store sells in yen.
  void UpdateImportantButtonVisible();

  const Ref<MenuViewController>& MenuView() const { return menuView; }
  /// Runs once, when Init ends.
  void SetOnSelect(Action<> action) { onSelectAct = std::move(action); }
  /// Hears the exchange tab open (true) or close.
  using OnChangeItemUpdate = Action<bool>;
  OnChangeItemUpdate OnChangeItemUpdateAct;

  void OnValueChanged_Special(bool value);
  void OnValueChanged_NoctaCard(bool value);
  void OnValueChanged_Vip(bool value);
  void OnValueChanged_Item(bool value);
  void OnValueChanged_Exchange(bool value);
  void On_MoveTabLine(int index, int inactiveToggles);
  void OnClick_Important();

 protected:
  void Awake() override;

 private:
  /// Shows or hides the view of a tab; false when it already was so.
  bool SwitchView(const Ref<UIBase>& view, int tab, bool value);
  /// Scrolls a shown tab to the lineup or the kind of item the visit asked for, or to its top,
  /// once its cards are there.
  void PositionSpecialView();
  void PositionItemView(const Ref<ItemViewController>& view, bool isExchange);
  Step OpenImportantModal();

  OptionalRef<Text> titleText;
  OptionalRef<Text> subTitleText;
  OptionalRef<MenuViewController> menuView;
  OptionalRef<UI::TabLineUI> tabLineUI;
  OptionalRef<SpecialViewController> specialView;
  OptionalRef<NoctaCardViewController> noctdCardView;
  OptionalRef<VipViewController> vipView;
  OptionalRef<ItemViewController> itemView;
  OptionalRef<ItemViewController> exchangeView;
  OptionalRef<::UI::TextButton> importantButton;
  FIELDS(ShopTopUI, titleText, subTitleText, menuView, tabLineUI, specialView, noctdCardView,
         vipView, itemView, exchangeView, importantButton)

  Action<> onSelectAct;
  bool isPurchaseInitialized = true;
  bool isViewsBuilt = false;
};

}  // namespace TAVRO::Shop
