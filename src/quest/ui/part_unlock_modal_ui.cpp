/*
 * Fills the unlock dialog with one icon per needed item, comparing the count held with the count
 * required. A single shortage clears isEnough for the whole list, which disables OK and is what
 * IsEnoughItems reports.
 */
#include "quest/ui/part_unlock_modal_ui.h"

#include "core/ui/canvas_extension.h"
#include "data/items/item_data_manager.h"
#include "net/response_cache.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(PartUnlockModalUI)

void PartUnlockModalUI::Awake() { CanvasExtension::SetCanvasCamera(canvas.get()); }

void PartUnlockModalUI::Initialize(Action<> closeEvent, std::string sentence,
                                   UnlockItems unlockItem) {
  SetActive(buttonhome.get(), false);
  SetText(textSentence.get(), std::move(sentence));
  // Starts as true, so an empty list counts as enough.
  isEnough = true;
  for (const auto& needed : unlockItem) {
    if (!unlockItemIcon) break;
    // Copies go under the template's own parent, which places them in the same layout.
    const Ref<Common::Item::ItemSUI> icon = Instantiate<Common::Item::ItemSUI>(
        unlockItemIcon.get(), unlockItemIcon->transform()->parent());
    const auto master = Network::ResponseCache::GetMasterItem(needed->item_id);
    if (!master || !icon) continue;
    const bool isVirtual = master->item_type == ToInt(Network::ItemType::Virtual);
    // Soft currency counts whatever its kind.
    const int held = isVirtual
                         ? Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Virtual)
                         : Data::ItemDataManager::TotalCountByItemId(needed->item_id);
    if (isVirtual) SetActive(virtualObj.get(), true);
    icon->Init(needed->item_id, -1, std::max(held, 0), needed->count, true, false, -1, "");
    icon->gameObject()->SetActive(true);
    // Holding 3 of 5 fails here, and no later item sets the flag back to true.
    if (held < needed->count) isEnough = false;
  }
  // This only ever disables: with enough items the button keeps the state it had.
  if (OKButton && !isEnough)
    OKButton->SetEnableWithDisableObjects(false, {DisableBace.get(), DisableFilter.get()});
  SetButtonListener(blackBase.get(), std::move(closeEvent), true);
}

}  // namespace TAVRO::SceneQuest::UI
