/*
 * Fills and runs the two purchase confirmations. Init writes the texts from the master lineup,
 * builds the reward widgets on the first call, sets the cost line and ends in Show, which keeps
 * the answers and activates the object. Reward items and their counts come from the player's
 * cached shop list, reward collections from the master lineup. A click runs the kept action and
 * raises isFinished, which the flow can read through IsFinished before it calls Finish.
 */
#include "shop/modal/modal_buy.h"

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/ui/cost_info_ui.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_costumes_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::Shop::Modal {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;
using Network::ResponseCache;

/// The player's copy of the lineup in the cached shop list; none before the list came.
Shared<Network::Response::Shop::List::Lineup> PlayersLineup(int lineupId) {
  const auto list = ResponseCache::Get<Network::Api::ShopGetList>();
  return list ? list->GetLineup(lineupId, false) : nullptr;
}

// Activates the parent as well as the copy, since a widget under an inactive parent would stay
// hidden. Null when the template or the parent is missing, and the callers then add nothing.
Ref<GameObject> Place(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  if (!prefab || !parent) return nullptr;
  const Ref<GameObject> made = UIBase::Instantiate(prefab, parent);
  made->SetActive(true);
  parent->gameObject()->SetActive(true);
  return made;
}

}  // namespace

COMPONENT(ModalBuy)
COMPONENT(ModalBuySet)

void ModalBuyBase::Awake() {
  SetUp(canvas, {this, &ModalBuyBase::OnClick_Cancel});
  // These serve as templates, so they are switched off here and Place activates the copies made
  // from them.
  SetActive(itemSUIPrefab, false);
  SetActive(cardPartsSUIPrefab, false);
  SetActive(itemCostumesUIPrefab, false);
}

void ModalBuyBase::OnDestroy() {
  ModalBase::OnDestroy();
  // Dropping the answers releases whatever their captures keep alive.
  onOk = nullptr;
  onCancel = nullptr;
}

Step ModalBuyBase::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

void ModalBuyBase::InitTexts(const MasterLineup& lineup, std::string_view titleKey,
                             std::string_view messageKey) {
  SetText(titleText, Format(LocalizeManager::Get(titleKey), lineup.lineup_title));
  const auto cost = Data::ItemDataManager::Get(lineup.cost_item_id);
  const auto master = cost ? cost->MasterData() : nullptr;
  const int type = master ? cost->ItemType() : -1;
  std::string message;
  // A NoctaCard cost puts the amount in the message, so a cost_count of 300 is formatted in as
  // 300; other known items put in their title instead. An unknown item leaves the message empty.
  if (type == ToInt(ItemType::NoctaCard)) {
    message = Format(LocalizeManager::Get("SHOP_MODAL_BUY_MESSAGE_02"), lineup.cost_count);
  } else if (master) {
    message = Format(LocalizeManager::Get(messageKey), master->title);
  }
  SetText(messageText, message);
  SetActive(billingObj, type == ToInt(ItemType::NoctaCard));
  SetActive(changeItemObj, type == ToInt(ItemType::Exchange));
}

void ModalBuyBase::Show(std::string_view okKey, std::string_view cancelKey, Action<> ok,
                        Action<> cancel) {
  if (okButton)
    okButton->Init(LocalizeManager::Get(okKey), {this, &ModalBuyBase::OnClick_Ok}, true);
  if (closeButton) {
    closeButton->Init(LocalizeManager::Get(cancelKey), {this, &ModalBuyBase::OnClick_Cancel}, true);
    closeButton->seId = Util::Sound::SeId::Cancel;
  }
  onOk = std::move(ok);
  onCancel = std::move(cancel);
  isFinished = false;
  // Init has built the rewards by now. A later Init on the same dialog renews the texts, cost and
  // answers but must not add the widgets again.
  isFirstInitCall = false;
  gameObject()->SetActive(true);
  if (animInOut) animInOut->In();
}

// Each answer counts once until the next Init, whether by button or by the back key.
void ModalBuyBase::OnClick_Ok() {
  if (isFinished) return;
  // The action runs before the flag goes up, so a flow waiting on IsFinished finds the answer's
  // effects already in place.
  if (onOk) onOk();
  isFinished = true;
}

void ModalBuyBase::OnClick_Cancel() {
  if (isFinished) return;
  if (onCancel) onCancel();
  isFinished = true;
}

void ModalBuyBase::AddCollectionWidget(int collectionId, const Ref<Transform>& parent) {
  const auto row = ResponseCache::GetMasterCollection(collectionId);
  if (!row) return;
  if (row->collection_type == ToInt(Network::CollectionType::Costume)) {
    if (const auto made = Place(itemCostumesUIPrefab, parent))
      if (const auto costume = made->GetComponentInChildren<Common::Item::ItemCostumesUI>(true))
        costume->Init(collectionId);
    // Returns even when no costume widget could be made, so a costume does not fall back to an
    // item icon.
    return;
  }
  if (const auto made = Place(itemSUIPrefab, parent)) {
    if (const auto icon = made->GetComponentInChildren<Common::Item::ItemSUI>(true)) {
      icon->InitCollection(collectionId);
      icon->IsEnableViewItemInfo = false;
    }
  }
}

void ModalBuyBase::AddItemWidget(int itemId, int count, bool asFragment,
                                 const Ref<Transform>& parent) {
  if (asFragment) {
    if (const auto made = Place(cardPartsSUIPrefab, parent)) {
      if (const auto fragment = made->GetComponentInChildren<Common::Card::CardPartsSUI>(true)) {
        fragment->Init(itemId, nullptr, nullptr, nullptr, count);
        fragment->SetDetailViewEnabled(false);
      }
    }
    return;
  }
  if (const auto made = Place(itemSUIPrefab, parent)) {
    if (const auto icon = made->GetComponentInChildren<Common::Item::ItemSUI>(true)) {
      icon->Init(itemId, count);
      icon->IsEnableViewItemInfo = false;
    }
  }
}

// With a null lineup the texts, rewards and cost line stay as they are, but the dialog still opens
// and takes answers.
void ModalBuy::Init(Shared<MasterLineup> lineupMaster, Action<> ok, Action<> cancel) {
  if (lineupMaster) {
    InitTexts(*lineupMaster, "SHOP_MODAL_BUY_TITLE", "SHOP_MODAL_BUY_MESSAGE");
    if (isFirstInitCall) AddRewards(*lineupMaster);
    if (costInfoUI && Data::ItemDataManager::Get(lineupMaster->cost_item_id))
      costInfoUI->Init(lineupMaster->cost_item_id, lineupMaster->cost_count);
  }
  Show("SHOP_MODAL_BUY_OK_BTN", "SHOP_MODAL_BUY_CANCEL_BTN", std::move(ok), std::move(cancel));
}

void ModalBuy::AddRewards(const MasterLineup& lineup) {
  // Every collection gets a widget, while of the items only the first is shown, below.
  for (const auto& collection : lineup.reward_collection)
    if (collection) AddCollectionWidget(collection->collection_id, itemParentTrasnform);
  const auto players = PlayersLineup(lineup.lineup_id);
  // Before the shop list has come, or without a first item, the collections are all that is shown.
  if (!players || players->reward_item.empty() || !players->reward_item[0]) return;
  // A lineup of one card fragment shows it as the card's parts; anything else as its first item.
  const bool fragment = lineup.IsCardPartsReward();
  // The count is the lineup's GetRewardCount, not the first item's own count. The fragment flag
  // picks both the widget and the parent it goes under, so the two must change together.
  AddItemWidget(
      players->reward_item[0]->item_id, players->GetRewardCount(), fragment,
      fragment ? Ref<Transform>(cardpartsParentTransform) : Ref<Transform>(itemParentTrasnform));
}

void ModalBuySet::Awake() {
  ModalBuyBase::Awake();
  // The bar is the template for the rows: hidden here, then copied and activated by AddRow.
  if (itemBarUI) itemBarUI->gameObject()->SetActive(false);
}

void ModalBuySet::Init(Shared<MasterLineup> lineupMaster, Action<> ok, Action<> cancel) {
  if (lineupMaster) {
    InitTexts(*lineupMaster, "SHOP_MODAL_BUYSET_TITLE", "SHOP_MODAL_BUYSET_MESSAGE");
    if (isFirstInitCall) AddRows(*lineupMaster);
    // ModalBuy leaves its cost line untouched for an unknown cost item; the set passes -1 as the
    // id, with the lineup's count.
    const bool known = static_cast<bool>(Data::ItemDataManager::Get(lineupMaster->cost_item_id));
    if (costInfoUI)
      costInfoUI->Init(known ? lineupMaster->cost_item_id : -1, lineupMaster->cost_count);
  }
  Show("SHOP_MODAL_BUYSET_OK_BTN", "SHOP_MODAL_BUYSET_CANCEL_BTN", std::move(ok),
       std::move(cancel));
}

// Copies the template under the template's own parent and returns the transform inside the copy
// that takes the widget. The result is null without a template or an ItemBarUI on the copy, and
// Place then adds no widget.
Ref<Transform> ModalBuySet::AddRow() {
  if (!itemBarUI) return nullptr;
  const Ref<GameObject> row =
      Instantiate(itemBarUI->gameObject(), itemBarUI->transform()->parent());
  row->SetActive(true);
  const auto bar = row->GetComponent<UI::ItemBarUI>();
  return bar ? bar->ParentTransform() : nullptr;
}

// Items come first, then collections, with a row each: three reward items, one of them unknown,
// and one collection give 2 + 1 = 3 rows.
void ModalBuySet::AddRows(const MasterLineup& lineup) {
  if (const auto players = PlayersLineup(lineup.lineup_id)) {
    for (const auto& reward : players->reward_item) {
      const auto item = reward ? Data::ItemDataManager::Get(reward->item_id) : nullptr;
      // Skipped before AddRow is called, so an unknown item leaves no empty row.
      if (!item) continue;
      // Each item's own type decides whether it is drawn as card parts, as a set can mix kinds;
      // ModalBuy asks the lineup as a whole.
      AddItemWidget(reward->item_id, reward->count,
                    item->ItemType() == ToInt(ItemType::CardFragment), AddRow());
    }
  }
  for (const auto& collection : lineup.reward_collection) {
    if (!collection) continue;
    const Ref<Transform> slot = AddRow();
    AddCollectionWidget(collection->collection_id, slot);
  }
}

}  // namespace TAVRO::Shop::Modal
