#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/api/shop.h"
#include "room_date/data/room_date_records.h"

namespace TAVRO::RoomDate::Present {

class RoomDatePresentBarUI;

/// The present panel: one bar per present item, items on sale, not used up and owned first. A bar
/// held a moment and dragged out onto the room gives its item; a tap opens the item's dialog.
/// Neither the panel nor its bars have a camera of their own: the room's interface draws with one
/// camera, and touches are placed and tested in screen space against it.
class RoomDatePresentUI : public UIBase {
 public:
  using Lineup = Network::Response::Shop::List::Lineup;
  using PresentAction = Action<int, int>;

  void Init(int charaId, PresentAction presentAct, Func<bool> isStopTapCheckFunc);
  Step Close(Action<> closeAct);
  Shared<Lineup> PickupLineup(const Records::MasterItem& roomItem);
  static bool IsPresentEnd(const Records::MasterItem& roomItem, int charaId);
  static bool IsHave(const Records::MasterItem& roomItem);
  void OpenItemInfoModal(Shared<Records::MasterItem> roomItem);
  void DeleteBar();

  Action<> endAction;
  bool isStopTap = false;

 private:
  Step OutsideTouchWatch();
  bool IsInside(const Ref<Transform>& area, Vec2 screen) const;

  OptionalRef<Animation> anim;
  OptionalRef<GameObject> pickUp;
  OptionalRef<Text> pickUpLimitText;
  Ref<Transform> rect;
  OptionalRef<Transform> btnRect;
  OptionalRef<ScrollRect> scroll;
  Ref<Transform> barRoot;
  Ref<RoomDatePresentBarUI> barPrefab;
  OptionalRef<GameObject> itemInfoModalPrefab;

  std::vector<Shared<Lineup>> pickupItemLineup;
  bool pickupCached = false;
  PresentAction presentAction;
  Ref<GameObject> itemInfoModal;
  Func<bool> isStopTapCheck;
  Coroutine watch;
  FIELDS(RoomDatePresentUI, anim, pickUp, pickUpLimitText, rect, btnRect, scroll, barRoot,
         barPrefab, itemInfoModalPrefab)
};

}  // namespace TAVRO::RoomDate::Present
