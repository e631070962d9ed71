/*
 * Makes the carried copy follow the finger and settles what happens when it is let go. Init builds
 * the icon and records where finger and copy started; each later update moves the copy by the
 * finger's travel since then. Once the touch is over, Drop casts a ray, runs useItemProc on a hit
 * and then releaseItem in either case. TouchItem relies on that order: its use handler sets the
 * flag that its release handler reads.
 */
#include "touch/item/grab_item.h"

#include "core/behaviour/layer.h"
#include "core/input/multi_input_system.h"
#include "engine/object/layer_mask.h"
#include "net/response_cache.h"
#include "touch/input/touch_manager.h"
#include "touch/item/item_effect_creator.h"
#include "touch/item/item_ui_creator.h"
#include "touch/item/touch_item.h"
#include "touch/system/touch_system.h"
#include "ui_common/items/item_s_ui.h"

namespace TAVRO::SceneTouch::Item {
namespace {

using WholeInput::MultiInputSystem;
using Phase = MultiInputSystem::MultiTouchInfo;
constexpr float kRayDistance = 100;

}  // namespace

COMPONENT(TouchHand)
COMPONENT(GrabItem)

Vec3 GrabItem::TouchWorldPoint() const {
  const Ref<Camera> camera = TouchSystem::Camera2D();
  // GrabAndMoveItem checks for the camera itself before it moves the copy, so this zero point
  // never drags a carried item to the origin.
  if (!camera) return Vec3{0};
  Vec3 point = camera->ScreenToWorldPoint(MultiInputSystem::GetTouchPosition());
  point.z = 0;
  return point;
}

void GrabItem::Init(const Ref<TouchItem>& slot) {
  itemS_UI = ItemUICreator::CreateItemS_UI(transform());
  if (!itemS_UI) return;
  itemS_UI->transform()->SetAsFirstSibling();
  itemS_UI->Init(slot->ItemData(), -1, -1, -1);
  itemS_UI->EnableNameText(false);
  if (const auto base = itemS_UI->BaseImage()) base->SetEnabled(false);
  iconRect = itemS_UI->RectBase();
  transform()->anchoredPosition = iconRect->anchoredPosition;
  transform()->pivot = iconRect->pivot;
  slot->SetSparkle(itemS_UI);
  touchItem = slot;
  itemGrabState = ItemGrabState::GRAB_WAIT;
  isGrabbingItem = true;
  isUseGrabItem = false;
  // The new parent has to be in place before the positions below are taken, because the lift is
  // applied in the parent's local space.
  TouchSystem::SetParentOn2DCanvas(transform());

  // The item floats above the finger, with the hand under it.
  const float height = transform()->rect().height;
  grabInit = TouchWorldPoint();
  transform()->SetPosition(grabInit);
  // Height and lift are both in local units: a copy 200 high rises by 1.25 * 200 = 250, and the
  // hand below goes down by 200 / 2.5 = 80.
  transform()->SetLocalPosition(transform()->localPosition() + Vec3{0, kLift * height, 0});
  grabInitTrans = transform()->position();
  if (touchHand) {
    touchHand->gameObject()->SetActive(true);
    touchHand->transform()->SetLocalPosition(touchHand->transform()->localPosition() -
                                             Vec3{0, height / kHandDrop, 0});
  }
  if (const auto row = slot->ReactionItem()) {
    itemType = row->type;
    itemSpecialType = row->special_type;
    itemID = row->item_id;
    if (const auto master = Network::ResponseCache::GetMasterItem(row->item_id))
      itemCode = master->item_code;
  }
}

void GrabItem::Update() { GrabAndMoveItem(); }

void GrabItem::GrabAndMoveItem() {
  // The first update only changes the state, so the touch is not read until the one after it.
  if (itemGrabState == ItemGrabState::GRAB_WAIT) {
    itemGrabState = ItemGrabState::MOVE_WAIT;
    return;
  }
  if (itemGrabState != ItemGrabState::MOVE_WAIT) return;
  const Phase phase = MultiInputSystem::GetTouchInfo();
  if (phase == Phase::NONE || phase == Phase::ENDED) {
    Drop();
    itemGrabState = ItemGrabState::END;
    return;
  }
  // A cancelled touch leaves the copy where it is. The state stays MOVE_WAIT, so a later NONE or
  // ENDED still drops it.
  if (phase == Phase::CANCELED || !TouchSystem::Camera2D()) return;
  // Keeps the lift constant: if the finger started at (2, 1) with the copy at (2, 3), a finger at
  // (5, 1) puts the copy at (5, 3).
  transform()->SetPosition(TouchWorldPoint() - grabInit + grabInitTrans);
}

void GrabItem::Drop() {
  const Ref<Camera> camera = TouchSystem::Camera2D();
  Vec3 hitPosition{0};
  const int mask = LayerMask::GetMask({"Collider", "EmotePlayer"});
  const bool hit = camera && MultiInputSystem::Ray2D(hitPosition, camera, mask, kRayDistance);
  if (hit) {
    isUseGrabItem = true;
    useItemProc();
    // Zero, also the value when the slot has no reaction row, means no effect; the sound flag is
    // then cleared.
    if (itemSpecialType != 0) {
      Vec3 point = hitPosition;
      if (const Ref<Camera> chara = TouchSystem::CameraChara())
        point = chara->ScreenToWorldPoint(hitPosition);
      const Ref<Canvas> canvas = TouchSystem::Canvas2dChara();
      ItemEffect::ItemEffectCreator::CreateItemEffect(
          itemSpecialType, canvas ? canvas->transform() : nullptr, point);
    } else {
      TouchManager::SetIsPlaySpecialItemSE(false);
    }
  }
  releaseItem();
  // Cleared after both callbacks, which therefore still see the item as being grabbed.
  isGrabbingItem = false;
}

}  // namespace TAVRO::SceneTouch::Item
