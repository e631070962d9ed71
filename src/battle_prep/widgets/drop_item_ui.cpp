#include "battle_prep/widgets/drop_item_ui.h"

#include "data/items/item_data_manager.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::DropItemUI)

using Common::Item::ItemSUI;

namespace {

int HeldCount(int itemId) {
  const auto item = Data::ItemDataManager::Get(itemId);
  return item && item->Data ? item->Data->TotalCount() : 0;
}

}  // namespace

void DropItemUI::Initialize(int itemId, bool isComboFinish, bool isRankS, bool isObtained) {
  itemID = itemId;
  if (!itemSUI && item_S_Template && dropItemParent) {
    itemSUI = Instantiate<ItemSUI>(item_S_Template, dropItemParent);
    if (itemSUI) itemSUI->gameObject()->SetActive(true);
  }
  // The item's own picture, where the template alone would show a stand-in.
  if (itemSUI) itemSUI->Init(itemId);
  SetHaveCount(HeldCount(itemId));
  SetActive(rootComboFinishMark, isComboFinish);
  SetActive(rootRankSRewardMark, isRankS);
  SetActive(rootObtainedRewardMark, isObtained);
}

void DropItemUI::SetHaveCount(int count) {
  SetText(textItemHaveCount, fmt::format("所持数:\n{}", count));
}

void DropItemUI::UpdateParam() {
  const auto item = Data::ItemDataManager::Get(itemID);
  if (!item || !itemSUI) return;
  itemSUI->UpdateParam(item->ItemType(), -1, HeldCount(itemID), -1);
}

void DropItemUI::IsEnableViewItemInfo(bool enable) {
  if (itemSUI) itemSUI->IsEnableViewItemInfo = enable;
}

}  // namespace TAVRO::SceneQuest::UI
