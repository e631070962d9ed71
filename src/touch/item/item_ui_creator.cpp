/*
 * Clones the scene's templates into live widgets and hands them back ready to use. Slots and
 * lifted copies are initialised here, and both call back into CreateItemS_UI for their icon, whose
 * own setup is left to them. A missing instance, template or clone gives null, which callers must
 * check.
 */
#include "touch/item/item_ui_creator.h"

#include "engine/scene/instantiate.h"
#include "touch/item/grab_item.h"
#include "touch/item/touch_item.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneTouch::Item {

COMPONENT(ItemUICreator)

Ref<TouchItem> ItemUICreator::CreateItemUI(const Ref<Transform>& parent,
                                           Shared<Network::Response::MasterReactionItem::List> row,
                                           Shared<Data::ItemData> itemData) {
  if (!IsExistInstance() || !Instance()->slotPrefab) return nullptr;
  const Ref<TouchItem> slot = Instantiate(Ref<TouchItem>(Instance()->slotPrefab), parent);
  if (!slot) return nullptr;
  // Switched on explicitly, so the template itself may stay inactive.
  slot->gameObject()->SetActive(true);
  slot->Init(std::move(row), std::move(itemData));
  return slot;
}

Ref<Common::Item::ItemSUI> ItemUICreator::CreateItemS_UI(const Ref<Transform>& parent) {
  if (!IsExistInstance() || !Instance()->iconPrefab) return nullptr;
  const auto icon = Instantiate(Ref<Common::Item::ItemSUI>(Instance()->iconPrefab), parent);
  if (icon) icon->gameObject()->SetActive(true);
  return icon;
}

Ref<GrabItem> ItemUICreator::CreateGrabItemUI(const Ref<Transform>& parent,
                                              const Ref<TouchItem>& slot) {
  if (!IsExistInstance() || !Instance()->grabPrefab) return nullptr;
  const Ref<GrabItem> grab = Instantiate(Ref<GrabItem>(Instance()->grabPrefab), parent);
  if (!grab) return nullptr;
  grab->gameObject()->SetActive(true);
  // Init reads the slot before the caller gets the copy, so the drop callbacks can only be
  // attached afterwards.
  grab->Init(slot);
  return grab;
}

}  // namespace TAVRO::SceneTouch::Item
