/*
 * Passes a costume collection's id and the two widgets to the shared costume loader, which fills
 * them.
 */
#include "ui_common/items/item_costumes_ui.h"

#include "ui_common/items/costume_icon_loader.h"

namespace TAVRO::Common::Item {

COMPONENT(ItemCostumesUI)
COMPONENT(CollectionIconUI)

void ItemCostumesUI::Init(int collectionId) {
  Shop::Utility::LoadCostumeImage(collectionId, imageCostume, imageCostumeDefault);
}

}  // namespace TAVRO::Common::Item
