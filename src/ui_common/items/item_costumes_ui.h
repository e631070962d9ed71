#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Item {

/// A costume's picture, placed inside an item icon for costume rewards.
class ItemCostumesUI : public UIBase {
 public:
  /// The placeholder shows until the costume's icon is there.
  void Init(int collectionId);

 private:
  OptionalRef<RawImage> imageCostume;
  OptionalRef<GameObject> imageCostumeDefault;
  FIELDS(ItemCostumesUI, imageCostume, imageCostumeDefault)
};

/// Marks an icon that shows a collection reward.
class CollectionIconUI : public UIBase {};

}  // namespace TAVRO::Common::Item
