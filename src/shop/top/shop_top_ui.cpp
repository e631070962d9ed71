/*
 * Joins the tab bar to the views under it: a toggle change reaches a handler here, which shows or
 * hides its view, refreshes it and, for special, item and exchange, scrolls it. Setup has two
 * stages. Init wires the bar and may already open a tab; InitViews later fills the views and
 * scrolls the open one, and isViewsBuilt tells the handlers which stage they are in. The lineup or
 * kind of item a visit asked for lies in the scene's shared option and is reset when it is used,
 * so it steers one opening only.
 */
#include "shop/top/shop_top_ui.h"

#include "content/localize/localize_manager.h"
#include "core/ui/text/text_button.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/coroutine_manager.h"
#include "shop/entry.h"
#include "shop/item/item_view_controller.h"
#include "shop/modal/manager.h"
#include "shop/modal/modal_important_subjects.h"
#include "shop/nocta/nocta_card_view_controller.h"
#include "shop/special/special_view_controller.h"
#include "shop/top/menu_view_controller.h"
#include "shop/top/shop_list_cache.h"
#include "shop/utility/shop_utility.h"
#include "shop/vip/vip_view_controller.h"

namespace TAVRO::Shop {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;
using Network::ShopType;
using TabType = MenuViewController::TabType;

}  // namespace

COMPONENT(ShopTopUI)

void ShopTopUI::Awake() {
  SetText(titleText, LocalizeManager::Get("SHOP_TOP_TITLE"));
  SetText(subTitleText, LocalizeManager::Get("SHOP_TOP_SUB_TITLE"));
}

void ShopTopUI::Init() {
  // InitViews and the paid tabs' handlers go by this value, so Init has to run before InitViews.
  isPurchaseInitialized = Util::Purchasing::PurchaseManager::IsInitialized();
  if (!isPurchaseInitialized) {
    SetActive(noctdCardView, false);
    SetActive(vipView, false);
  }
  if (!IsVipShown()) SetActive(vipView, false);
  if (menuView) {
    // The callbacks are set before the bar's own Init, so a toggle change during its setup already
    // arrives here.
    menuView->OnSpecial = {this, &ShopTopUI::OnValueChanged_Special};
    menuView->OnNoctaCard = {this, &ShopTopUI::OnValueChanged_NoctaCard};
    menuView->OnVip = {this, &ShopTopUI::OnValueChanged_Vip};
    menuView->OnItem = {this, &ShopTopUI::OnValueChanged_Item};
    menuView->OnExchange = {this, &ShopTopUI::OnValueChanged_Exchange};
    menuView->OnMoveLine = {this, &ShopTopUI::On_MoveTabLine};
    menuView->Init();
  }
  UpdateImportantButtonVisible();
  if (importantButton)
    importantButton->Init(LocalizeManager::Get("SHOP_BTN_IMPORTANT"),
                          {this, &ShopTopUI::OnClick_Important}, false);
  // Last, because the action may pick a tab and needs the bar wired. The member is emptied before
  // the call, so an action set from inside it is kept for the next Init.
  if (const Action<> select = std::exchange(onSelectAct, nullptr)) select();
}

void ShopTopUI::UpdateImportantButtonVisible() {
  if (!importantButton) return;
  importantButton->gameObject()->SetActive(Utility::IsJpyModeSwitchOne());
}

void ShopTopUI::InitViews() {
  if (specialView) specialView->Init(CachedShopsOfType(ShopType::Special));
  // Without the store these two views stay hidden and are not filled.
  if (noctdCardView && isPurchaseInitialized)
    noctdCardView->Init(CachedShopsOfType(ShopType::NoctaCard));
  if (vipView && isPurchaseInitialized) vipView->Init();
  if (itemView) {
    itemView->Init(CachedShopsOfType(ShopType::Item), false);
    // Asked only after the view has its rows.
    if (menuView) menuView->SetBadge(TabType::Item, itemView->IsPickupNew());
  }
  if (exchangeView) exchangeView->Init(CachedShopsOfType(ShopType::Exchange), true);
  // The entry tab was chosen before there were cards to scroll to: scrolled then, it would find no
  // card, go to the top and use up the lineup or kind of item the visit asked for, so it goes
  // there now.
  isViewsBuilt = true;
  const auto shown = [](const auto& view) { return view && view->gameObject()->activeSelf(); };
  // The paid currency and VIP views are not in this chain, since they have no requested position
  // to go to.
  if (shown(specialView)) {
    PositionSpecialView();
  } else if (shown(itemView)) {
    PositionItemView(itemView, false);
  } else if (shown(exchangeView)) {
    PositionItemView(exchangeView, true);
  }
}

void ShopTopUI::UpdateView() {
  const auto active = [](const auto& view) { return view && view->gameObject()->activeSelf(); };
  if (active(specialView)) {
    specialView->UpdateView();
  } else if (active(noctdCardView)) {
    noctdCardView->UpdateView();
  } else if (active(vipView)) {
    vipView->UpdateView();
  } else if (active(itemView)) {
    itemView->UpdateView();
  } else if (active(exchangeView)) {
    exchangeView->UpdateView();
  }
}

bool ShopTopUI::SwitchView(const Ref<UIBase>& view, int tab, bool value) {
  // A missing view and one already in the wanted state both end here, so repeated toggle reports
  // do no work twice.
  if (!view || view->gameObject()->activeSelf() == value) return false;
  view->gameObject()->SetActive(value);
  // The open tab's button cannot be pressed, which keeps a second tap from turning it off; the
  // closed one can be pressed again.
  if (menuView) menuView->SetToggleInteractable(TabType{tab}, !value);
  // True only when the view has just been shown. Hiding it gives false too, so the handlers
  // refresh and scroll on opening alone, and may then use the view without a null check.
  return value;
}

void ShopTopUI::OnValueChanged_Special(bool value) {
  if (!SwitchView(specialView, ToInt(TabType::Special), value)) return;
  specialView->UpdateView();
  specialView->ResetBannerScrollPosition();
  // Before the cards exist the request is left alone for InitViews.
  if (isViewsBuilt) PositionSpecialView();
}

void ShopTopUI::PositionSpecialView() {
  auto& option = SceneShop::SceneShop::option;
  if (option.LineupId == -1) {
    specialView->ResetScrollPosition();
  } else {
    // With LineupId 12 this opening goes to lineup 12 and puts -1 back, so the next one starts at
    // the top.
    specialView->SelectLineupPosition(std::exchange(option.LineupId, -1));
  }
}

void ShopTopUI::OnValueChanged_NoctaCard(bool value) {
  if (!isPurchaseInitialized) return;
  if (!SwitchView(noctdCardView, ToInt(TabType::NoctaCard), value)) return;
  noctdCardView->UpdateView();
}

void ShopTopUI::OnValueChanged_Vip(bool value) {
  // The subscription is read from the cached list at each change, the store's state from Init.
  if (!IsVipShown() || !isPurchaseInitialized) return;
  if (!SwitchView(vipView, ToInt(TabType::Vip), value)) return;
  vipView->UpdateView();
}

void ShopTopUI::PositionItemView(const Ref<ItemViewController>& view, bool isExchange) {
  view->UpdateView();
  if (!isViewsBuilt) return;
  auto& option = SceneShop::SceneShop::option;
  // The exchange tab takes any lineup other than -1; the item tab only real ids.
  const bool byLineup = isExchange ? option.LineupId != -1 : option.LineupId >= 1;
  // With LineupId 0 the exchange tab looks for lineup 0, while the item tab goes on to the kind of
  // item.
  if (byLineup) {
    view->SelectLineupPosition(std::exchange(option.LineupId, -1));
    // The lineup wins over the kind, which is dropped as well so that it does not steer a later
    // opening.
    option.ItemType = ItemType::Invalid;
  } else if (option.ItemType == ItemType::Invalid) {
    view->ResetScrollPosition();
  } else {
    view->SelectCategoryPosition(ToInt(std::exchange(option.ItemType, ItemType::Invalid)));
  }
}

void ShopTopUI::OnValueChanged_Item(bool value) {
  if (!SwitchView(itemView, ToInt(TabType::Item), value)) return;
  PositionItemView(itemView, false);
}

void ShopTopUI::OnValueChanged_Exchange(bool value) {
  // Worked out before SwitchView, whose false result cannot tell closing from no change, while the
  // listener has to hear of closing too.
  const bool changed = exchangeView && exchangeView->gameObject()->activeSelf() != value;
  if (changed && OnChangeItemUpdateAct) OnChangeItemUpdateAct(value);
  if (!SwitchView(exchangeView, ToInt(TabType::Exchange), value)) return;
  PositionItemView(exchangeView, true);
}

void ShopTopUI::On_MoveTabLine(int index, int inactiveToggles) {
  if (tabLineUI) tabLineUI->Move(index, inactiveToggles);
}

void ShopTopUI::OnClick_Important() {
  CoroutineManager::Instance()->StartCoroutine(OpenImportantModal());
}

Step ShopTopUI::OpenImportantModal() {
  const Ref<Modal::ModalImportantSubjects> dialog = Modal::Manager::GetModalImportantSubjects();
  if (!dialog) co_return;
  co_await dialog->Open();
  // The dialog can go away during the wait, so it is tested again.
  if (!dialog) co_return;
  // Finish is a coroutine and this callback is not, so it is started on the modal manager.
  dialog->Setup({dialog.get(),
                 [dialog] { Modal::Manager::Instance()->StartCoroutine(dialog->Finish(true)); }});
}

}  // namespace TAVRO::Shop
