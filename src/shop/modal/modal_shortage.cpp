/*
 * Fills the dialog that offers a currency pack and passes on the player's choice. Init looks the
 * pack up in the cached shop list, writes what it finds, binds the three buttons and shows the
 * dialog that Awake hid. Each button, like the action given to SetUp, ends in Answer, which runs
 * one of the stored callbacks; closing is left to the owner.
 */
#include "shop/modal/modal_shortage.h"

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/ui/cost_info_ui.h"
#include "shop/ui/nocta_point_info_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::Shop::Modal {

using Localize::LocalizeManager;

COMPONENT(ModalShortage)

void ModalShortage::Awake() {
  SetUp(canvas, {this, &ModalShortage::OnClick_Cancel});
  gameObject()->SetActive(false);
}

void ModalShortage::OnDestroy() {
  ModalBase::OnDestroy();
  onOk = onCancel = onShop = nullptr;
}

Step ModalShortage::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

void ModalShortage::Init(Shared<MasterLineup> lineupMaster, Action<> ok, Action<> cancel,
                         Action<> shop, bool isShopVisible) {
  Shared<UI::NoctaPointInfoUI::Lineup> lineup;
  if (lineupMaster) {
    const auto list = Network::ResponseCache::Get<Network::Api::ShopGetList>();
    lineup = list ? list->GetLineup(lineupMaster->lineup_id, false) : nullptr;
    // Only the first reward is shown; without one the title and the item keep what they had.
    if (lineup && !lineup->reward_item.empty() && lineup->reward_item[0]) {
      const int itemId = lineup->reward_item[0]->item_id;
      const auto item = Data::ItemDataManager::Get(itemId);
      if (const auto master = item ? item->MasterData() : nullptr)
        SetText(titleText,
                Format(LocalizeManager::Get("SHOP_MODAL_SHORTAGE_TITLE"), master->title));
      if (itemUI) itemUI->Init(itemId, lineup->GetRewardCount());
    }
    SetText(messageText, Format(LocalizeManager::Get("SHOP_MODAL_SHORTAGE_MESSAGE"),
                                lineupMaster->lineup_title, 1));
    // A lineup sold as a product shows that product's cost. Otherwise the cost is an item with its
    // count, shown when the item id is above 0.
    if (costInfoUI && lineup && lineup->IsProduct()) {
      costInfoUI->InitByProduct(lineup->product_id);
    } else if (costInfoUI && lineupMaster->cost_item_id > 0) {
      costInfoUI->Init(lineupMaster->cost_item_id, lineupMaster->cost_count);
    }
  }
  SetActive(shopBtn, isShopVisible);
  // This also runs when no lineup was found, and then passes null.
  if (noctaPointInfo) noctaPointInfo->Set(lineup);
  if (okBtn)
    okBtn->Init(LocalizeManager::Get("SHOP_MODAL_SHORTAGE_OK_BTN"),
                {this, &ModalShortage::OnClick_Ok}, true);
  if (cancelBtn) {
    cancelBtn->Init(LocalizeManager::Get("SHOP_MODAL_SHORTAGE_CANCEL_BTN"),
                    {this, &ModalShortage::OnClick_Cancel}, true);
  }
  if (shopBtn) {
    shopBtn->Init(LocalizeManager::Get("SHOP_MODAL_SHORTAGE_SHOP_BTN"),
                  {this, &ModalShortage::OnClick_Shop}, true);
  }
  onOk = std::move(ok);
  onCancel = std::move(cancel);
  onShop = std::move(shop);
  // Lets the dialog take a new answer if Init is called again after an earlier one.
  isFinished = false;
  gameObject()->SetActive(true);
}

// Only the first answer counts: the buttons are one-shot, the back key is not.
void ModalShortage::Answer(Action<>& answer) {
  if (isFinished) return;
  // An empty callback still uses up the answer, so later presses do nothing.
  if (answer) answer();
  isFinished = true;
}

void ModalShortage::OnClick_Ok() { Answer(onOk); }
void ModalShortage::OnClick_Cancel() { Answer(onCancel); }
void ModalShortage::OnClick_Shop() { Answer(onShop); }

}  // namespace TAVRO::Shop::Modal
