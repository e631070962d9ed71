/*
 * Holds one support item slot's state (its item, whether it is switched on and the number owned)
 * and reports changes to the callback from Initialize. A tap on the power-up slot opens a list,
 * and OnSelectItem takes the choice back; on the other slots a tap flips SelectedUseItem directly.
 * The Update methods draw from this state, so they run after it has changed, and the report goes
 * out last.
 */
#include "battle_prep/support/support_item_ui.h"

#include "battle_prep/support/support_item_select_modal_ui.h"
#include "data/items/item_data_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::SupportItemUI)

using Data::ItemDataManager;

namespace {

Color ParsedOrWhite(const char* text) {
  Color color = Color::White();
  // White is set again on failure, so the result doesn't depend on what a failed parse left in the
  // variable.
  if (!TryParseHtmlColor(text, color)) color = Color::White();
  return color;
}

}  // namespace

void SupportItemUI::Initialize(SupportItemType type, Action<Result> onResult) {
  TargetItemType = type;
  OnChangedUseItemStatus = std::move(onResult);
  colorItemIconSelected = ParsedOrWhite(ColorStringSelectedItemIcon);
  colorItemIconUnSelected = ParsedOrWhite(ColorStringUnSelectedItemIcon);
  // The power-up slot starts without an item, while the two drop-boost types get a fixed id that a
  // tap never changes.
  if (type == SupportItemType::PowerUp) TargetItemID = 0;
  if (type == SupportItemType::MultiplyLevelUpItems) TargetItemID = ItemIDAtDropItemUp;
  if (type == SupportItemType::MultiplyCoins) TargetItemID = ItemIDAtDropCoinUp;
  UpdateItemView();
  UpdateItemCountView();
  SetButtonListener(buttonSupportItem, {this, &SupportItemUI::OnTap});
  SelectedUseItem = false;
  UpdateView();
}

void SupportItemUI::UpdateItemView() {
  // Id 0 means no item, so nothing is looked up and the text is cleared; the icon keeps its last
  // picture.
  const auto item = TargetItemID != 0 ? ItemDataManager::Get(TargetItemID) : nullptr;
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) {
    SetText(textItemInfo, "");
    return;
  }
  // Without a picture of its own the item keeps the one shown before.
  for (size_t i = 0; i < testSelectedItemCodes.size() && i < testSelectedItemTextures.size(); ++i) {
    if (testSelectedItemCodes[i] != master->item_code) continue;
    SetTexture(imageItemIcon, testSelectedItemTextures[i]);
    break;
  }
  SetText(textItemInfo, master->title);
}

void SupportItemUI::UpdateItemCountView() {
  const auto item = ItemDataManager::Get(TargetItemID);
  // The full count is kept because OnTap tests it; only the text takes one off. With 3 owned it
  // shows 3 while off and 2 while on, and at 0 the lower limit prevents -1.
  itemNumber = item && item->Data ? item->Data->TotalCount() : 0;
  // The count shown is what stays after the battle takes one.
  SetText(textNumberOfItems,
          std::to_string(SelectedUseItem ? std::max(0, itemNumber - 1) : itemNumber));
}

void SupportItemUI::UpdateView() {
  const bool isPowerUp = TargetItemType == SupportItemType::PowerUp;
  const bool isRewardUp = TargetItemType == SupportItemType::MultiplyLevelUpItems ||
                          TargetItemType == SupportItemType::MultiplyCoins;
  Ref<Texture> background;
  if (isPowerUp)
    background = SelectedUseItem ? selectedPowerUpItemBgTexture : unSelectedPowerUpItemBgTexture;
  if (isRewardUp)
    background = SelectedUseItem ? selectedRewardUpItemBgTexture : unSelectedRewardUpItemBgTexture;
  SetTexture(imageItemBase, background);
  SetColor(imageItemIcon, SelectedUseItem ? colorItemIconSelected : colorItemIconUnSelected);
  SetActive(imageChangeMark, SelectedUseItem);
  SetActive(imagePlusMark, !SelectedUseItem);
}

void SupportItemUI::OnTap() {
  if (TargetItemType == SupportItemType::PowerUp) {
    CreateItemSelectModal();
    return;
  }
  // A slot that is on can always be switched off, even with nothing left.
  if (!SelectedUseItem && itemNumber < 1) return;
  SelectedUseItem = !SelectedUseItem;
  UpdateView();
  UpdateItemCountView();
  Report(ResultType::ChangedUseFlg);
}

void SupportItemUI::Report(ResultType type) {
  if (!OnChangedUseItemStatus) return;
  // Id and flag are filled in only for ChangedUseFlg. Opening and closing reports carry 0 and
  // false, so a receiver has to check the result type before it reads them.
  Result result{type, 0, false, TargetItemType};
  if (type == ResultType::ChangedUseFlg) {
    result.itemId = TargetItemID;
    result.isUsedItem = SelectedUseItem;
  }
  OnChangedUseItemStatus(result);
}

void SupportItemUI::CreateItemSelectModal() {
  if (!itemSelectModalTemplate || !itemSelectModalParent) return;
  const Ref<GameObject> list = Instantiate(itemSelectModalTemplate, itemSelectModalParent);
  if (!list || !list->GetComponent<SupportItemSelectModalUI>()) return;
  list->SetActive(true);
  // Kept so that CloseItemSelectModal, which the list calls back, has something to destroy.
  itemSelectModal = list;
  StartCoroutine(RunItemSelectModal(list));
}

// Lives as long as the list: the loop ends once the Ref no longer points to a living object,
// whichever way the list was destroyed. A choice therefore reports OpenSelectItemModal, then
// ChangedUseFlg, then CloseSelectItemModal.
Step SupportItemUI::RunItemSelectModal(Ref<GameObject> list) {
  Report(ResultType::OpenSelectItemModal);
  std::vector<int> ids;
  if (TargetItemType == SupportItemType::PowerUp) ids = {ItemIDAtPowerUpLv1, ItemIDAtPowerUpLv2};
  list->GetComponent<SupportItemSelectModalUI>()->Initialize(
      ids, TargetItemID, {this, [this] { CloseItemSelectModal(); }},
      {this, &SupportItemUI::OnSelectItem});
  while (list) co_await NextFrame();
  itemSelectModal = nullptr;
  Report(ResultType::CloseSelectItemModal);
}

void SupportItemUI::CloseItemSelectModal() {
  if (itemSelectModal) Destroy(itemSelectModal);
}

void SupportItemUI::OnSelectItem(int id, bool isSelect) {
  // Deselecting empties the slot whatever id comes with it: (602, true) gives item 602 switched
  // on, (602, false) gives item 0 switched off. Both fields are set before the redraw because the
  // count depends on both.
  TargetItemID = isSelect ? id : 0;
  SelectedUseItem = isSelect;
  UpdateItemView();
  UpdateView();
  UpdateItemCountView();
  Report(ResultType::ChangedUseFlg);
}

}  // namespace TAVRO::SceneQuest::UI
