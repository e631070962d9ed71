/*
 * Runs one slot of the item menu, from the press on its icon to the return or use of the lifted
 * copy. A press starts DragWatch, and either a sideways drag or the icon's long press leads to
 * CreateGrabItem. Lifting takes one off the shown count at once; the copy's drop then calls OnUsed
 * if it hit, and OnReleased in any case, which gives the one back if it was not used.
 * GrabItemManager is asked before each lift, so the two gestures cannot both make a copy.
 */
#include "touch/item/touch_item.h"

#include "core/input/multi_input_system.h"
#include "engine/ui/events/event_system.h"
#include "touch/item/grab_item.h"
#include "touch/item/grab_item_manager.h"
#include "touch/item/item_ui_creator.h"
#include "touch/system/touch_sound_system.h"
#include "touch/system/touch_system.h"
#include "touch/ui/item_menu/item_menu.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::SceneTouch::Item {
namespace {

using WholeInput::MultiInputSystem;
using Phase = MultiInputSystem::MultiTouchInfo;

Vec2 TouchPoint() {
  const Vec3 position = MultiInputSystem::GetTouchPosition();
  return {position.x, position.y};
}

}  // namespace

COMPONENT(TouchItem)

bool TouchItem::IsScrollDrag(Vec2 start, Vec2 now) {
  const float degrees = Common::DegreesFromUp(start - now);
  // With the limit at 45, angles of 30 and 150 degrees count as scrolling and 90 does not. Up and
  // down are treated alike, so it does not matter that the vector runs from now to start.
  return degrees <= swipeAxisVertical || degrees >= 180 - swipeAxisVertical;
}

void TouchItem::SetSparkle(const Ref<Common::Item::ItemSUI>& icon) const {
  const auto& preferences = TouchSystem::GetGetItemPreferenceFromItemCode();
  const auto master = itemData ? itemData->MasterData() : nullptr;
  if (!master) return;
  const auto found = preferences.find(master->item_code);
  // An item without a recorded preference leaves the icon's particles as they are.
  if (found == preferences.end()) return;
  // Both are set each time, so showing one also turns the other off.
  icon->ActiveParticle_L(found->second == ItemPreference::LOVE);
  icon->ActiveParticle_S(found->second == ItemPreference::LIKE);
}

void TouchItem::Init(Shared<Network::Response::MasterReactionItem::List> row,
                     Shared<Data::ItemData> data) {
  reactionItem = std::move(row);
  itemS_UI = ItemUICreator::CreateItemS_UI(transform());
  if (!itemS_UI) return;
  itemData = data;
  haveCount = Data::ItemDataManager::TotalCountByItemId(data->ItemId());
  itemS_UI->Init(data, haveCount);
  iconRect = itemS_UI->RectBase();
  SetSparkle(itemS_UI);
  itemS_UI->ButtonPressInitAction = {this, &TouchItem::OnPressStart};
  itemS_UI->ButtonLongPressTime(longPressIntervalSeconds);
  itemS_UI->ButtonLongPressAction = {this, &TouchItem::OnLongPressButton};
  // Reading an item's details is no touch: the character waits until they close.
  itemS_UI->OnOpenViewItemInfoAction = {this, [] {
                                          TouchSystem::IsEnableTap(false);
                                          TouchSystem::isEnableReaction() = false;
                                        }};
  itemS_UI->OnCloseViewItemInfoAction = {this, [] {
                                           TouchSystem::IsEnableTap(true);
                                           TouchSystem::isEnableReaction() = true;
                                         }};
}

void TouchItem::UpdateItemData(Shared<Data::ItemData> data) {
  // The id compared is that of the reaction row; data for another item is ignored.
  if (!data || data->ItemId() != ItemId()) return;
  itemData = data;
  haveCount = Data::ItemDataManager::TotalCountByItemId(data->ItemId());
  UpdateItemInfo();
}

void TouchItem::UpdateItemInfo() {
  if (!itemS_UI) return;
  itemS_UI->UpdateParam(itemData ? itemData->ItemType() : -1, haveCount);
  // At zero the icon is hidden, which also happens while the last one is being carried.
  ActiveItemS_UI(haveCount > 0);
}

void TouchItem::UseCount() {
  // Changes only this slot's own number. UpdateItemData later replaces it with the total from the
  // item data.
  --haveCount;
  UpdateItemInfo();
}

void TouchItem::EnableViewItemInfo(bool enable) {
  if (itemS_UI) itemS_UI->IsEnableViewItemInfo = enable;
}

void TouchItem::ActiveItemS_UI(bool active) {
  if (itemS_UI) itemS_UI->gameObject()->SetActive(active);
}

void TouchItem::OnPressStart() {
  // A press that starts in the frame the last one ended would otherwise leave the last watch
  // running, measuring this drag from the last press's point.
  std::exchange(dragWatch, nullptr).Stop();
  // The handle is kept so that the next press can stop this watch.
  dragWatch = StartCoroutine(DragWatch());
}

Step TouchItem::DragWatch() {
  const Vec2 start = TouchPoint();
  co_await NextFrame();
  while (true) {
    const Phase phase = MultiInputSystem::GetTouchInfo();
    // The finger went up before moving far enough, so this was no drag and nothing is lifted.
    if (phase == Phase::NONE || phase == Phase::ENDED || phase == Phase::CANCELED) co_return;
    if (glm::distance(start, TouchPoint()) > static_cast<float>(EventSystem::DragThreshold()))
      break;
    co_await NextFrame();
  }
  // The direction is judged once, when the threshold is passed. A vertical drag ends the watch, so
  // curving sideways later in the same press does not lift the item through it.
  if (IsEnableJudgeScroll && IsScrollDrag(start, TouchPoint())) co_return;
  // The long press may have lifted a copy while this watch was still waiting.
  if (!GrabItemManager::IsExistGrabItem()) CreateGrabItem();
}

void TouchItem::OnLongPressButton() {
  if (!GrabItemManager::IsExistGrabItem()) CreateGrabItem();
}

void TouchItem::CreateGrabItem() {
  const Ref<GrabItem> grab = ItemUICreator::CreateGrabItemUI(transform()->parent(), this);
  if (!grab) return;
  // Reset for each lift; otherwise a use from an earlier carry would keep OnReleased from giving
  // this one back.
  isUseItem = false;
  UseCount();
  // The list must not scroll under the finger during the carry. OnReleased undoes this and the
  // next line.
  UI::ItemMenu::ItemMenu::EnableScroll(false);
  EnableViewItemInfo(false);
  grab->UseItemProc({this, &TouchItem::OnUsed});
  grab->ReleaseItem({this, &TouchItem::OnReleased});
  // Listeners get the copy before the manager holds it, so IsExistGrabItem is still false during
  // this call.
  if (OnCreateGrabItem) OnCreateGrabItem(grab);
  GrabItemManager::SetGrabItem(grab);
  TouchSoundSystem::PlaySE(Util::Sound::SeId::meeting004, false);
}

void TouchItem::OnUsed() {
  // Set before the handlers run, and read by OnReleased, which follows in the same drop.
  isUseItem = true;
  UI::ItemMenu::ItemMenu::UseItem(this);
  if (OnUseItem) OnUseItem();
}

void TouchItem::OnReleased() {
  UI::ItemMenu::ItemMenu::EnableScroll(true);
  EnableViewItemInfo(true);
  if (!isUseItem) {
    // Undoes the UseCount of the lift: of 3 items the slot shows 2 during the carry and 3 again
    // after a miss.
    ++haveCount;
    UpdateItemInfo();
  }
  if (OnReleaseGrabItem) OnReleaseGrabItem();
}

}  // namespace TAVRO::SceneTouch::Item
