/*
 * Shows one item with the player's held count, in one of two forms chosen by the Initialize
 * overload. The quick clear's form moves the phone frame to its UI layer, builds either a card
 * fragment view or a plain item view, and lets SetActiveBoost choose the boost marks. The other
 * form keeps one item view, fills it by id and switches the marks for what earns the reward. Both
 * store itemID, from which UpdateParam later reads the held count again for whichever view exists.
 */
#include "battle_prep/widgets/drop_item_ui.h"

#include "battle_prep/widgets/boost_rules.h"
#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/events/event_data.h"
#include "data/items/item_data_manager.h"
#include "net/enums/quest.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::DropItemUI)

using Common::Card::CardPartsSUI;
using Common::Item::ItemSUI;
using Network::CampaignType;
using Network::ItemType;

namespace {

// An item that cannot be found, or that has no Data, counts as 0 held.
int HeldCount(int itemId) {
  const auto item = Data::ItemDataManager::Get(itemId);
  return item && item->Data ? item->Data->TotalCount() : 0;
}

}  // namespace

void DropItemUI::Initialize(const Shared<Data::ItemData>& item,
                            const Shared<Data::EventData>& eventData) {
  // Checked before the phone layer is touched, so an item without master data leaves the frame
  // where it was.
  if (!item || !item->MasterData()) return;
  itemID = item->ItemId();
  const int held = HeldCount(itemID);
  // The item's details open over the phone frame, which takes its layer back when they close.
  prevRenderType = CurrentPhoneRenderType();
  // The earlier layer must be read before this call; read afterwards, it would be TypeUI and
  // restoreFrame would bring nothing back.
  SetPhoneRenderType(PhoneRenderType::TypeUI);
  // Reads prevRenderType when it runs, not when it is made. If no frame lived at the start, the
  // value is Invalid and the call does nothing.
  const Action<> restoreFrame{this, [this] { SetPhoneRenderType(prevRenderType); }};
  if (item->ItemType() == ToInt(ItemType::CardFragment)) {
    cardPartsSUI = cardParts_S_Template
                       ? Instantiate<CardPartsSUI>(cardParts_S_Template, dropItemParent)
                       : nullptr;
    if (!cardPartsSUI) return;
    cardPartsSUI->gameObject()->SetActive(true);
    cardPartsSUI->Init(itemID,
                       {this,
                        [this, restoreFrame] {
                          Modal::ModalManager::OpenCardPartsDetail(
                              Data::CardDataManager::GetCardFragmentByItemId(itemID), restoreFrame);
                        }},
                       nullptr, nullptr, -1, held, -1, false, false, "", false, false);
    SetActiveBoost(item, eventData, true);
    return;
  }
  if (!item_S_Template) return;
  itemSUI = Instantiate<ItemSUI>(item_S_Template, dropItemParent);
  if (!itemSUI) return;
  itemSUI->gameObject()->SetActive(true);
  itemSUI->Init(item, -1, held);
  // An item view opens its details itself and is given only the action for their closing, while a
  // card fragment gets a tap action that opens the details with restoreFrame passed along.
  itemSUI->OnCloseViewItemInfoAction = restoreFrame;
  SetActiveBoost(item, eventData, false);
}

// The first rule that fits decides, and a branch sets only the marks it names. With an ItemDrop
// campaign running, a non-virtual hunt item gets the event mark and returns before the hunt rules,
// while a virtual item passes on to the hunt test and then to the Money campaign.
void DropItemUI::SetActiveBoost(const Shared<Data::ItemData>& item,
                                const Shared<Data::EventData>& eventData, bool isCardParts) {
  if (!BoostRules::AreShown()) {
    SetActive(eventBoostItem, false);
    SetActive(cardBoostItem, false);
    return;
  }
  const bool isVirtual = item->ItemType() == ToInt(ItemType::Virtual);
  if (!isVirtual && BoostRules::IsCampaignRunning(CampaignType::ItemDrop)) {
    SetActive(eventBoostItem, true);
    return;
  }
  // Card fragments can be boosted by the ItemDrop campaign alone; the hunt and money rules below
  // are for plain items.
  if (isCardParts) return;
  if (item->ItemId() == (eventData ? eventData->HantItemId() : 0)) {
    isDropHantItem = true;
    if (!eventData->Data || eventData->EventStatus() == Network::EventStatus::Close) return;
    // The two causes are tested separately, so both marks, one or neither can show.
    SetActive(eventBoostItem, BoostRules::IsTimedHuntBoost(*eventData));
    SetActive(cardBoostItem, BoostRules::IsSpecialHuntBoost(*eventData));
    return;
  }
  if (isVirtual && BoostRules::IsCampaignRunning(CampaignType::Money))
    SetActive(eventBoostItem, true);
}

void DropItemUI::Initialize(int itemId, bool isComboFinish, bool isRankS, bool isObtained) {
  itemID = itemId;
  // The view is made once and kept, so a further call with another id refills it instead of
  // stacking a second one under the parent.
  if (!itemSUI && item_S_Template && dropItemParent) {
    itemSUI = Instantiate<ItemSUI>(item_S_Template, dropItemParent);
    if (itemSUI) itemSUI->gameObject()->SetActive(true);
  }
  if (itemSUI) itemSUI->Initialize(itemId);
  SetHaveCount(HeldCount(itemId));
  SetActive(rootComboFinishMark, isComboFinish);
  SetActive(rootRankSRewardMark, isRankS);
  SetActive(rootObtainedRewardMark, isObtained);
}

// The label is the player's language, not a fixed Japanese one: every other screen speaks the
// player's language, and a fixed label would leave an English reader unable to read the count.
void DropItemUI::SetHaveCount(int count) {
  SetText(textItemHaveCount,
          Format(Localize::LocalizeManager::Get("QUEST_BATTLE_PREPARE_ITEM_HAVE"), count));
}

void DropItemUI::UpdateParam() {
  const auto item = Data::ItemDataManager::Get(itemID);
  if (!item) return;
  if (itemSUI) itemSUI->UpdateParam(item->ItemType(), -1, HeldCount(itemID), -1);
  if (cardPartsSUI) cardPartsSUI->ViewSetting(true, true, false, false, -1, HeldCount(itemID));
}

// At most one view takes the switch, the item view first; with neither made, the call has no
// effect.
void DropItemUI::IsEnableViewItemInfo(bool enable) {
  if (itemSUI)
    itemSUI->IsEnableViewItemInfo = enable;
  else if (cardPartsSUI)
    cardPartsSUI->ButtonEnabled(enable);
}

}  // namespace TAVRO::SceneQuest::UI
