/*
 * Builds the list of owned touch items for the chosen item types and keeps it in step with the
 * player's stock. Choosing a tab stores its types and rebuilds the slots, while a refresh reuses
 * the slots already there, and both end by ordering them and updating the empty-list text. The
 * static calls work on the one registered list and do nothing when there is none.
 */
#include "touch/ui/item_menu/item_menu.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "net/response_cache.h"
#include "touch/item/item_ui_creator.h"
#include "touch/item/touch_item.h"

namespace TAVRO::SceneTouch::UI::ItemMenu {
namespace {

struct ListSlot {
  Weak<ItemMenu> instance;
};
Weak<ItemMenu>& ListInstance() { return Global<ListSlot>().instance; }

// A slot without a table row counts as 0.
int SortNoOf(const Ref<Item::TouchItem>& slot) {
  const auto& row = slot->ReactionItem();
  return row ? row->sort_no : 0;
}

}  // namespace

COMPONENT(ItemMenu)

Ref<ItemMenu> ItemMenu::Instance() { return ListInstance(); }

void ItemMenu::Awake() {
  UIBase::Awake();
  // The first list to wake stays registered; a later one does not replace it.
  if (!ListInstance()) ListInstance() = this;
  if (noitemText) SetText(noitemText, Localize::LocalizeManager::Get("SKINSHIP_NOT_ITEM"));
}

void ItemMenu::OnDestroy() {
  // Only the registered list clears the entry, so destroying another one leaves it intact.
  if (ListInstance().object() == this) ListInstance() = nullptr;
  UIBase::OnDestroy();
}

void ItemMenu::SelectItemMenu(const std::vector<Network::ReactionItemType>& types) {
  // An empty choice keeps the current tab and its slots.
  if (types.empty()) return;
  lineupItemTypeList = types;
  SetLineItem(true);
}

void ItemMenu::SetLineItem(bool isResetList) {
  if (isResetList) {
    for (const auto& [id, slot] : itemList)
      if (slot) Destroy(slot->gameObject());
    itemList.clear();
  }
  const auto& tables = Network::ResponseCache::Tables();
  for (const auto type : lineupItemTypeList) {
    const auto rows = tables.GetReactionItems(type);
    for (const auto& row : rows) {
      const auto owned = Data::ItemDataManager::Get(row->item_id);
      if (!owned || Data::ItemDataManager::TotalCountByItemId(row->item_id) <= 0) continue;
      // After a reset the map is empty and a new slot is made for each owned item; on a refresh a
      // known item only has its data updated.
      if (const auto found = itemList.find(row->item_id); found != itemList.end()) {
        found->second->UpdateItemData(owned);
      } else if (const auto slot = Item::ItemUICreator::CreateItemUI(itemMenuRoot, row, owned)) {
        itemList.emplace(row->item_id, slot);
      }
    }
  }
  std::vector<Ref<Item::TouchItem>> ordered = GetViewItemList();
  // The slots arrive in item id order from the map, and the stable sort keeps that order for equal
  // numbers: ids 10, 11 and 12 with sort numbers 2, 1 and 1 end up as 11, 12, 10.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return SortNoOf(a) < SortNoOf(b); });
  for (size_t i = 0; i < ordered.size(); ++i)
    ordered[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  ShowNoItemText();
}

void ItemMenu::UpdateViews() {
  SetLineItem(false);
  ShowNoItemText();
}

void ItemMenu::ShowNoItemText() { EnableNoitemText(itemList.empty()); }

void ItemMenu::EnableNoitemText(bool enable) {
  if (noitemText) noitemText->gameObject()->SetActive(enable);
}

// Takes the unit from the owned record itself, then redraws or removes the slot. With 1 free and 2
// paid units, the first use leaves 0 and 2, the next 0 and 1.
void ItemMenu::UseItem(const Ref<Item::TouchItem>& slot) {
  const Ref<ItemMenu> menu = Instance();
  if (!menu || !slot) return;
  if (const auto& item = slot->ItemData()) {
    auto& row = *item->Data;
    if (row.free_count >= 1) {
      --row.free_count;
    } else if (row.paid_count > 0) {
      --row.paid_count;
    }
  }
  if (slot->HaveCount() < 1) {
    // Erased before the empty-list text is updated, which goes by the size of this map.
    menu->itemList.erase(slot->ItemId());
    Destroy(slot->gameObject());
  } else {
    slot->UpdateItemInfo();
  }
  menu->ShowNoItemText();
}

void ItemMenu::EnableScroll(bool enable) {
  const Ref<ItemMenu> menu = Instance();
  if (menu && menu->scrollRect) menu->scrollRect->vertical = enable;
}

// Reaches only the slots listed at the time of the call; those created later are not affected.
void ItemMenu::EnableScrollAllItem(bool enable) {
  if (const Ref<ItemMenu> menu = Instance()) {
    for (const auto& [id, slot] : menu->itemList) slot->IsEnableJudgeScroll = enable;
  }
}

void ItemMenu::EnableViewItemInfoAllItem(bool enable) {
  if (const Ref<ItemMenu> menu = Instance()) {
    for (const auto& [id, slot] : menu->itemList) slot->EnableViewItemInfo(enable);
  }
}

std::vector<Ref<Item::TouchItem>> ItemMenu::GetViewItemList() const {
  std::vector<Ref<Item::TouchItem>> slots;
  for (const auto& [id, slot] : itemList)
    if (slot) slots.push_back(slot);
  return slots;
}

}  // namespace TAVRO::SceneTouch::UI::ItemMenu
