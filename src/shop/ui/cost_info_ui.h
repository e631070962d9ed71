#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"

namespace TAVRO::Shop::UI {

/// The cost line of the buy and shortage dialogs: what is paid, its icon, and how many, marked when
/// the player holds fewer.
class CostInfoUI : public UIBase {
 public:
  void Init(int itemId, int needCount);
  /// A store product: its price in the store's currency in place of an item.
  void InitByProduct(const std::string& productId);

 private:
  OptionalRef<RawImage> costImage;
  OptionalRef<Text> costText;
  OptionalRef<Text> costNameText;
  FIELDS(CostInfoUI, costImage, costText, costNameText)
};

/// A row of a set's goods, with the place its item widget goes.
class ItemBarUI : public UIBase {
 public:
  Ref<Transform> ParentTransform() const { return parentTransform; }

 private:
  /// The row itself.
  OptionalRef<GameObject> rootObj;
  Ref<Transform> parentTransform;
  FIELDS(ItemBarUI, rootObj, parentTransform)
};

}  // namespace TAVRO::Shop::UI
