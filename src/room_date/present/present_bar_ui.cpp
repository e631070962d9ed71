/*
 * Fills one bar from an item record and sorts a press on it into a tap, a list scroll or a lift.
 * Init stores the callbacks and hooks the pointer events; OnDown starts LongPressCheck, which
 * polls isPressing until the release handler clears it. A long enough hold runs GrabItem, which
 * moves a copy of the bar with the pointer and calls `act` if the copy is dropped left of borderX.
 * The static RoomCameraController::isActive goes off for list drags and lifts and comes back on
 * when they end.
 */
#include "room_date/present/present_bar_ui.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/screen_space.h"
#include "room_date/room/camera_controller.h"
#include "room_date/ui/date_pictures.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::RoomDate::Present {
namespace {}  // namespace

COMPONENT(RoomDate::Present::RoomDatePresentBarUI)

Vec2 RoomDatePresentBarUI::PointerPosition() {
  return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

void RoomDatePresentBarUI::Init(Shared<Records::MasterItem> roomItem, int charaID, bool isPickup,
                                bool isPresentEnd, Action<int, int> presentAct,
                                Action<> openItemModal, float border, Ref<ScrollRect> scroll,
                                Action<bool> grabAction) {
  itemId = roomItem->item_id;
  charaId = charaID;
  act = std::move(presentAct);
  openModal = std::move(openItemModal);
  borderX = border;
  scrollRect = std::move(scroll);
  grabAct = std::move(grabAction);
  const int count = Records::OwnedCount(itemId);
  SetActive(markPickup, isPickup);
  // An item for several characters shows no icon; front() below is reached with exactly one entry.
  const bool single = roomItem->character.size() == 1;
  if (charaIcon) SetActive(charaIcon->gameObject(), single);
  if (single) {
    if (const Ref<Texture> icon =
            DatePictures::PictureOf(iconCharaTex, roomItem->character.front()->character_id)) {
      SetTexture(charaIcon, icon);
    }
  }
  SetText(textNum, Format("×{0}", count));
  // With 3 owned and isPresentEnd set, both disabled and markComp show; with 0 owned, disabled
  // shows without markComp.
  const bool usable = count > 0 && !isPresentEnd;
  SetActive(disabled, !usable);
  SetActive(markComp, count > 0 && isPresentEnd);
  btn->onClick.RemoveAllListeners();
  if (!usable) {
    // A usable bar gets no click listener: LongPressCheck already calls openModal for a short
    // press, and a listener would open the dialog a second time.
    btn->onClick.AddListener(openModal);
    return;
  }
  if (!trigger) trigger = gameObject()->GetOrAddComponent<EventTrigger>();
  trigger->onDown = {this, [this](const PointerEventData&) { OnDown(); }};
  trigger->onUp = {this, [this](const PointerEventData&) { isPressing = false; }};
  ForwardDrags(true);
}

void RoomDatePresentBarUI::ForwardDrags(bool on) {
  if (!trigger) return;
  if (!on || !scrollRect) {
    trigger->onPotentialDrag = trigger->onBeginDrag = trigger->onDrag = trigger->onEndDrag =
        nullptr;
    return;
  }
  trigger->onPotentialDrag = {this, [this](const PointerEventData& data) {
                                if (scrollRect) scrollRect->OnInitializePotentialDrag(data);
                              }};
  trigger->onBeginDrag = {this, [this](const PointerEventData& data) {
                            RoomCameraController::isActive = false;
                            if (scrollRect) scrollRect->OnBeginDrag(data);
                          }};
  trigger->onDrag = {this, [this](const PointerEventData& data) {
                       if (scrollRect) scrollRect->OnDrag(data);
                     }};
  trigger->onEndDrag = {this, [this](const PointerEventData& data) {
                          if (scrollRect) scrollRect->OnEndDrag(data);
                          RoomCameraController::isActive = true;
                        }};
}

void RoomDatePresentBarUI::OnDown() {
  StartCoroutine(LongPressCheck(openModal, {this, [this] { StartCoroutine(GrabItem()); }}));
}

Step RoomDatePresentBarUI::LongPressCheck(Action<> tapAct, Action<> longTapAct) {
  const Ref<RoomDatePresentBarUI> self = this;
  isPressing = true;
  float held = 0;
  const Vec2 start = PointerPosition();
  co_await NextFrame();
  while (self) {
    // Tested before the hold time, so a release seen in the frame that would complete the hold
    // still counts as a tap.
    if (!isPressing) {
      if (tapAct) tapAct();
      RoomCameraController::isActive = true;
      co_return;
    }
    held += Time::deltaTime();
    const Vec2 moved = start - PointerPosition();
    const float length = std::hypot(moved.x, moved.y);
    // The angle between the move and the upward direction: a mostly vertical move scrolls.
    const float angle = Common::DegreesFromUp(moved);
    // A move of (5, 30) is about 30 long and 9 degrees off vertical, so the press ends here. A
    // move of (30, 5) is about 81 degrees off and keeps counting towards the lift.
    if (length >= kMoveSlop && (angle <= swipeAxisVertical || angle >= 180 - swipeAxisVertical)) {
      co_return;
    }
    if (held >= longPressIntervalSeconds) {
      // Off before the lift starts: a lift that ends at once gives the list its drags back, and
      // switched off after it, they would stay off for good.
      ForwardDrags(false);
      if (longTapAct) longTapAct();
      co_return;
    }
    co_await NextFrame();
  }
}

Step RoomDatePresentBarUI::GrabItem() {
  const Ref<RoomDatePresentBarUI> self = this;
  RoomCameraController::isActive = false;
  Ref<Transform> top = transform();
  for (int up = 0; up < 5 && top->parent(); ++up) top = top->parent();
  grabObj = Instantiate(Ref<RoomDatePresentBarUI>(this), top);
  grabObj->gameObject()->name = "GrabbedPresent";
  // Sets the panel's isStopTap; without it, the panel's outside-touch watch would take a drag
  // beyond the panel for a touch outside.
  if (grabAct) grabAct(true);
  grabObj->transform()->SetAsLastSibling();
  grabObj->GrabItemSet();
  const Ref<RoomDatePresentBarUI> copy = grabObj;
  while (self && copy && (Input::touchCount() > 0 || Input::GetMouseButton())) {
    const Vec2 at = PointerPosition();
    const Ref<Transform> parent = copy->transform()->parent();
    Vec3 world = ScreenToWorldPoint(*parent, at);
    copy->transform()->SetPosition(world);
    co_await NextFrame();
  }
  if (!self) co_return;
  // The copy's right edge is tested, so all of it must be past the line: with borderX at 800, a
  // copy spanning 700 to 790 gives the item and one spanning 750 to 840 does not.
  if (copy && ScreenRect(*copy->transform()).max().x < borderX && act) act(itemId, charaId);
  if (copy) Destroy(copy->gameObject());
  RoomCameraController::isActive = true;
  if (grabAct) grabAct(false);
  // Undoes the ForwardDrags(false) of LongPressCheck, so the next press can scroll the list again.
  ForwardDrags(true);
}

void RoomDatePresentBarUI::GrabItemSet() {
  if (trigger) trigger->SetEnabled(false);
  for (const auto& part : {baseObj, markPickup, markComp, disabled, markInfo})
    SetActive(part, false);
  if (charaIcon) SetActive(charaIcon->gameObject(), false);
  if (textNum) SetActive(textNum->gameObject(), false);
  if (handPrefab && itemIcon) {
    const Ref<GameObject> hand = Instantiate(Ref<GameObject>(handPrefab), transform());
    hand->SetActive(true);
    // For an icon 100 high the hand sits 40 below the copy's origin.
    hand->transform()->SetLocalPosition(Vec3(0, -itemIcon->rect().height / 2.5f, 0));
  }
}

void RoomDatePresentBarUI::OnDestroy() {
  // The copy hangs under an ancestor, not under this bar, and GrabItem returns without removing it
  // once the bar is gone.
  if (grabObj) Destroy(grabObj->gameObject());
  UIBase::OnDestroy();
}

}  // namespace TAVRO::RoomDate::Present
