#pragma once

#include "core/ui/ui_base.h"
#include "data/items/item_data_manager.h"
#include "net/master/master_item.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneTouch::Item {

class GrabItem;

/// One owned touch item in the item menu. A long press or a sideways drag lifts a copy of it;
/// vertical drags are left to the list.
class TouchItem : public UIBase {
 public:
  static constexpr float longPressIntervalSeconds = 0.2f;
  static constexpr float swipeAxisVertical = 45;

  void Init(Shared<Network::Response::MasterReactionItem::List> reactionItem,
            Shared<Data::ItemData> itemData);
  void UpdateItemData(Shared<Data::ItemData> itemData);
  void UpdateItemInfo();
  void UseCount();
  void EnableViewItemInfo(bool enable);
  void ActiveItemS_UI(bool active);
  void CreateGrabItem();

  /// Whether a drag from `start` to `now` belongs to the list's scrolling: within
  /// `swipeAxisVertical` degrees of straight up or down.
  static bool IsScrollDrag(Vec2 start, Vec2 now);

  const Shared<Network::Response::MasterReactionItem::List>& ReactionItem() const {
    return reactionItem;
  }
  const Shared<Data::ItemData>& ItemData() const { return itemData; }
  int ItemId() const { return reactionItem ? reactionItem->item_id : 0; }
  Ref<Transform> IconRect() const { return iconRect; }
  int HaveCount() const { return haveCount; }
  bool IsEnableJudgeScroll = true;

  Action<Ref<GrabItem>> OnCreateGrabItem;
  Action<> OnUseItem;
  Action<> OnReleaseGrabItem;

 private:
  Step DragWatch();
  void OnLongPressButton();
  void OnPressStart();
  void SetSparkle(const Ref<Common::Item::ItemSUI>& icon) const;
  void OnUsed();
  void OnReleased();

  Shared<Network::Response::MasterReactionItem::List> reactionItem;
  Shared<Data::ItemData> itemData;
  Ref<Common::Item::ItemSUI> itemS_UI;
  Ref<Transform> iconRect;
  int haveCount = 0;
  bool isUseItem = false;
  Coroutine dragWatch;

  friend class GrabItem;
};

}  // namespace TAVRO::SceneTouch::Item
