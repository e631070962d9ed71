#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "data/items/item_data_manager.h"
#include "engine/render/sprite.h"
#include "net/master/master_item.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneTouch::Item {

class TouchItem;
class GrabItem;

/// Makes the item menu's widgets from the scene's templates: the slot, its icon and the lifted
/// copy.
class ItemUICreator : public BehaviourSingleton<ItemUICreator> {
 public:
  /// What a plain item icon shows.
  struct ItemInitInfo {
    Ref<Sprite> sprite;
    int itemID = 0;
    std::string itemName;
    int itemType = 0;
    int itemNum = 0;
  };

  static Ref<TouchItem> CreateItemUI(const Ref<Transform>& parent,
                                     Shared<Network::Response::MasterReactionItem::List> row,
                                     Shared<Data::ItemData> itemData);
  static Ref<Common::Item::ItemSUI> CreateItemS_UI(const Ref<Transform>& parent);
  static Ref<GrabItem> CreateGrabItemUI(const Ref<Transform>& parent, const Ref<TouchItem>& slot);

 private:
  OptionalRef<TouchItem> slotPrefab;
  OptionalRef<Common::Item::ItemSUI> iconPrefab;
  OptionalRef<GrabItem> grabPrefab;
  FIELDS(ItemUICreator, slotPrefab, iconPrefab, grabPrefab)
};

}  // namespace TAVRO::SceneTouch::Item
