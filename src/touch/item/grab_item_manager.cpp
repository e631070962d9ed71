/*
 * Keeps the carried copy in a singleton and answers null or false when the instance or the copy is
 * missing. A drop does not empty the slot; TouchItem lifts nothing new until DeleteGrabItem has
 * done so.
 */
#include "touch/item/grab_item_manager.h"

#include "touch/item/grab_item.h"

namespace TAVRO::SceneTouch::Item {

COMPONENT(GrabItemManager)

Ref<GrabItem> GrabItemManager::GrabItem() {
  return IsExistInstance() ? Instance()->grabItem : nullptr;
}

void GrabItemManager::SetGrabItem(const Ref<Item::GrabItem>& grabItem) {
  Instance()->grabItem = grabItem;
}

void GrabItemManager::DeleteGrabItem() {
  if (!IsExistInstance()) return;
  // Emptied before the destruction, so that code run by it already finds no copy.
  const Ref<Item::GrabItem> held = std::exchange(Instance()->grabItem, nullptr);
  if (held) DestroyImmediate(held->gameObject());
}

bool GrabItemManager::IsExistGrabItem() { return static_cast<bool>(GrabItem()); }

bool GrabItemManager::IsUseGrabItem() {
  const Ref<Item::GrabItem> held = GrabItem();
  return held && held->IsUseGrabItem();
}

bool GrabItemManager::IsGrabbingItem() {
  const Ref<Item::GrabItem> held = GrabItem();
  return held && held->IsGrabbingItem();
}

}  // namespace TAVRO::SceneTouch::Item
