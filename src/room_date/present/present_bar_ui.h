#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "room_date/data/room_date_records.h"

namespace TAVRO::RoomDate::Present {

/// One present item: its count, its marks, and, owned and not used up, a hold that lifts the item
/// so that it can be dragged out of the panel and given.
class RoomDatePresentBarUI : public UIBase {
 public:
  static constexpr float longPressIntervalSeconds = 0.2f;
  /// Degrees from vertical within which a moving press belongs to the list.
  static constexpr float swipeAxisVertical = 45;
  static constexpr float kMoveSlop = 20;

  void Init(Shared<Records::MasterItem> roomItem, int charaID, bool isPickup, bool isPresentEnd,
            Action<int, int> presentAct, Action<> openItemModal, float border,
            Ref<ScrollRect> scroll, Action<bool> grabAction);
  void GrabItemSet();

 protected:
  void OnDestroy() override;

 private:
  void OnDown();
  /// Hands drags on to the list, holding the room's view still while the list moves; or not.
  void ForwardDrags(bool on);
  /// Runs `tapAct` when the press lifts early, `longTapAct` when it is held still long enough;
  /// neither when it moves off mostly vertically, which scrolls the list.
  Step LongPressCheck(Action<> tapAct, Action<> longTapAct);
  Step GrabItem();
  static Vec2 PointerPosition();

  OptionalRef<GameObject> baseObj;
  OptionalRef<Transform> itemIcon;
  Ref<Button> btn;
  OptionalRef<Text> textNum;
  OptionalRef<RawImage> charaIcon;
  OptionalRef<GameObject> disabled;
  OptionalRef<GameObject> markPickup;
  OptionalRef<GameObject> markComp;
  OptionalRef<GameObject> markInfo;
  OptionalRef<GameObject> handPrefab;
  OptionalRef<EventTrigger> trigger;
  /// The character icons, by character id - 1.
  std::vector<Ref<Texture>> iconCharaTex;

  bool isPressing = false;
  int itemId = 0;
  int charaId = 0;
  Action<int, int> act;
  Action<> openModal;
  float borderX = 0;
  Ref<ScrollRect> scrollRect;
  Ref<RoomDatePresentBarUI> grabObj;
  Action<bool> grabAct;
  FIELDS(RoomDatePresentBarUI, baseObj, itemIcon, btn, textNum, charaIcon, disabled, markPickup,
         markComp, markInfo, handPrefab, trigger, iconCharaTex)
};

}  // namespace TAVRO::RoomDate::Present
