/*
 * Fills one dialog in either of two forms, chosen by the Initialize overload. The list form shows
 * the ids it is given and closes after a choice; the glow-stick form picks its items from the
 * support item table by the character held in SupportItemInfo. Both keep the owner's closeAction,
 * which Close runs for black_BaseButton and the back key. The dialog never destroys itself but
 * leaves that to its owner.
 */
#include "battle_prep/support/support_item_select_modal_ui.h"

#include "battle_prep/entry.h"
#include "battle_prep/support/cyalume_ui.h"
#include "battle_prep/support/support_item_info.h"
#include "battle_prep/support/support_item_purchase_modal_setting.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/items/item_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/response_cache.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::SupportItemSelectModalUI)

using Info = SupportItemInfo::SupportItemInfo;

namespace {

bool InQuestLesson() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Quest,
                                               Tutorial::TutorialStep::TeamEdit2);
}

}  // namespace

std::vector<Ref<CyalumeUI>> SupportItemSelectModalUI::ActiveCells() const {
  std::vector<Ref<CyalumeUI>> cells;
  if (!cyalumeGroup) return cells;
  // The `true` brings in inactive cells as well, so the caller filters them. The search also
  // covers the object it starts from, hence the test that leaves the group itself out.
  for (const auto& cell : cyalumeGroup->gameObject()->GetComponentsInChildren<CyalumeUI>(true))
    if (cell->gameObject() != cyalumeGroup->gameObject()) cells.push_back(cell);
  return cells;
}

Ref<Texture> SupportItemSelectModalUI::ItemTexture(int itemId) const {
  const auto item = Data::ItemDataManager::Get(itemId);
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return nullptr;
  // Codes and pictures are paired by index and the shorter list sets the limit: with three codes
  // and two pictures, the third code is never compared. A code that isn't found gives null.
  for (size_t i = 0; i < testItemCodes.size() && i < testItemTextures.size(); ++i)
    if (testItemCodes[i] == master->item_code) return testItemTextures[i];
  return nullptr;
}

void SupportItemSelectModalUI::Initialize(const std::vector<int>& itemIdList, int selectedItemId,
                                          Action<> onClose, Action<int, bool> onSelectItem) {
  closeAction = std::move(onClose);
  BackButtonManager::SetBackAction({this, &SupportItemSelectModalUI::Close});
  isBackActionSet = true;
  SetButtonListener(black_BaseButton, {this, &SupportItemSelectModalUI::Close});
  size_t i = 0;
  for (const auto& cell : supportItemUIList) {
    // A missing cell uses up no id, because this skips the increment below; the next cell takes
    // the id instead.
    if (!cell) continue;
    // Cells past the last id are hidden: ids {601, 602} on three cells leave the third inactive.
    const bool shown = i < itemIdList.size();
    cell->gameObject()->SetActive(shown);
    if (shown) {
      const int id = itemIdList[i];
      // The cell's action holds its own copy of onSelectItem, since the parameter is gone by the
      // time of a tap. The choice is reported before Close, so the owner has it before its closing
      // action runs.
      cell->Initialize(id, ItemTexture(id), id == selectedItemId,
                       {this,
                        [this, onSelectItem](int chosen, bool isSelect) {
                          if (onSelectItem) onSelectItem(chosen, isSelect);
                          Close();
                        }},
                       {this, [] {}});
    }
    ++i;
  }
}

void SupportItemSelectModalUI::Initialize(Action<> setItemEvent, Action<> closeEvent,
                                          int setToCharaNum) {
  closeAction = std::move(closeEvent);
  cyalumeUIs.clear();
  for (const auto& cell : ActiveCells())
    if (cell->gameObject()->activeSelf()) cyalumeUIs.push_back(cell);
  const auto& rows = Network::ResponseCache::Tables().master_support_item.list;
  std::vector<int> itemIds;
  // Two passes set the order. With character 5 chosen and rows for characters 0, 5, 7 and 5, the
  // two rows of 5 come first, then the row of 0, and the row of 7 is left out. The test above zero
  // keeps a chosen id of 0 from listing the common rows twice.
  for (const auto& row : rows)
    if (row->character_id > 0 && row->character_id == Info::SelectCharaID())
      itemIds.push_back(row->item_id);
  for (const auto& row : rows)
    if (row->character_id < 1) itemIds.push_back(row->item_id);
  size_t cell = 0;
  for (const int itemId : itemIds) {
    if (cell >= cyalumeUIs.size()) break;
    const auto item = Data::ItemDataManager::Get(itemId);
    // An unknown item is passed over without leaving a gap, as the cell index moves on only when a
    // cell is filled.
    if (!item) continue;
    Ref<Texture> picture;
    if (const auto master = item->MasterData())
      BattlePrepareModalSetting::GetCyalumeTex(picture, master->item_code);
    cyalumeUIs[cell++]->Initialize(
        picture, setToCharaNum, itemId, item->Data ? item->Data->TotalCount() : 0, setItemEvent,
        {this, &SupportItemSelectModalUI::CreateSupportItemPurchaseModal});
  }
  // The lesson points at the second cell once the master's rows have filled the cells.
  if (!rows.empty() && InQuestLesson() && cyalumeUIs.size() > 1)
    Info::SupportItemRect(cyalumeUIs[1]->transform());
  SetAllSupportItemHaveNumAndSetActiveIcon();
  SetButtonListener(shopButton, {this, &SupportItemSelectModalUI::OnShopButton});
  // During the lesson only a choice closes the dialog.
  if (InQuestLesson()) return;
  BackButtonManager::SetBackAction({this, &SupportItemSelectModalUI::Close});
  isBackActionSet = true;
  SetButtonListener(black_BaseButton, {this, &SupportItemSelectModalUI::Close});
}

void SupportItemSelectModalUI::OnShopButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  CreateSupportItemPurchaseModal();
}

// Reached from the shop button and from the cells, which get it as a callback. The refresh passed
// along lets the purchase bring the counts here up to date while this dialog stays open.
void SupportItemSelectModalUI::CreateSupportItemPurchaseModal() {
  if (!supportItemPurchaseModalSetting) return;
  StartCoroutine(supportItemPurchaseModalSetting->CreateSupportItemPurchaseModal(
      {this, &SupportItemSelectModalUI::SetAllSupportItemHaveNumAndSetActiveIcon}));
}

void SupportItemSelectModalUI::SetAllSupportItemHaveNumAndSetActiveIcon() {
  for (const auto& cell : cyalumeUIs) cell->UpdateHaveNumUI();
}

void SupportItemSelectModalUI::Close() {
  if (closeAction) closeAction();
}

void SupportItemSelectModalUI::OnDisable() {
  // Removed only if it was set: during the lesson the glow-stick form returns before it registers
  // a back action.
  if (isBackActionSet) BackButtonManager::DelBackAction({this, &SupportItemSelectModalUI::Close});
}

}  // namespace TAVRO::SceneQuest::UI
