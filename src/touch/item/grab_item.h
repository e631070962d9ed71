#pragma once

#include <string>
#include <utility>

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneTouch::Item {

class TouchItem;

/// The hand drawn under a lifted item.
class TouchHand : public UIBase {
 public:
  Ref<Transform> Rect() const { return transform(); }
};

/// The copy of an item that floats above the finger while the player carries it to the
/// character. Released over him, it counts as used.
class GrabItem : public UIBase {
 public:
  NESTED_ENUM(ItemGrabState, GRAB_WAIT = 0, MOVE_WAIT = 1, END = 2)
  /// How far above the finger the item floats, in item heights.
  static constexpr float kLift = 1.25f;
  static constexpr float kHandDrop = 2.5f;

  void Init(const Ref<TouchItem>& slot);
  bool IsGrabbingItem() const { return isGrabbingItem; }
  bool IsUseGrabItem() const { return isUseGrabItem; }
  ItemGrabState State() const { return itemGrabState; }
  int ItemType() const { return itemType; }
  int ItemSpecialType() const { return itemSpecialType; }
  int ItemID() const { return itemID; }
  const std::string& ItemCode() const { return itemCode; }
  Ref<TouchItem> Slot() const { return touchItem; }
  /// Run when the drop lands on the character.
  void UseItemProc(Action<> action) { useItemProc = std::move(action); }
  /// Run at every drop, used or not.
  void ReleaseItem(Action<> action) { releaseItem = std::move(action); }

 protected:
  void Update() override;

 private:
  void GrabAndMoveItem();
  void Drop();
  Vec3 TouchWorldPoint() const;

  OptionalRef<TouchHand> touchHand;
  Ref<Common::Item::ItemSUI> itemS_UI;
  Ref<Transform> iconRect;
  Ref<TouchItem> touchItem;
  bool isGrabbingItem = false;
  bool isUseGrabItem = false;
  ItemGrabState itemGrabState = ItemGrabState::GRAB_WAIT;
  Vec3 grabInit{0};
  Vec3 grabInitTrans{0};
  int itemType = 0;
  int itemSpecialType = 0;
  int itemID = 0;
  std::string itemCode;
  Action<> useItemProc;
  Action<> releaseItem;
  FIELDS(GrabItem, touchHand)
};

}  // namespace TAVRO::SceneTouch::Item
