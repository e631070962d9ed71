// The first-run lessons of a visit: a swipe on the head, an item from the menu, the action counter,
// and afterwards the bond gauge.
#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "data/tutorial/tutorial_manager.h"
#include "title/tutorial/tutorial_arrow.h"
#include "title/tutorial/tutorial_filter.h"
#include "title/tutorial/tutorial_message.h"
#include "touch/character/collider/collider_control.h"
#include "touch/character/touch_character.h"
#include "touch/input/touch_manager.h"
#include "touch/item/grab_item.h"
#include "touch/item/touch_item.h"
#include "touch/sequence/sequence_manager.h"
#include "touch/system/touch_system.h"
#include "touch/ui/item_menu/item_menu.h"
#include "touch/ui/item_menu/touch_item_menu_ui.h"
#include "touch/ui/touch_ui.h"
#include "touch/ui/touch_widgets.h"
#include "ui_common/relation/relation_info_ui.h"

namespace TAVRO::SceneTouch {
namespace {

using Character::Collider::ColliderControl;
using Tutorial::Arrow;
using Tutorial::TutorialManager;
using Parts = ColliderControl::ColliderPartsType;
using UI::ItemMenu::ItemMenu;
using UI::ItemMenu::TouchItemMenuUI;

constexpr float kArrowGapX = -15;
constexpr float kArrowGapY = -10;

// These switches belong to TouchManager and not to a lesson, so a setting outlives the coroutine
// that made it; each lesson that narrows them relies on a later call to widen them again.
void SetGestures(bool tap, bool swipe, bool shake) {
  TouchManager::EnableCharaTap() = tap;
  TouchManager::EnableCharaSwipe() = swipe;
  TouchManager::EnableCharaShake() = shake;
}

// Null while no TouchUI exists, so the result has to be tested before use.
Ref<TouchItemMenuUI> Menu() {
  const Ref<UI::TouchUI> ui = UI::TouchUI::Instance();
  return ui ? ui->ItemMenuUI() : nullptr;
}

// The list's vertical scrolling and the scroll judgement of its slots are separate switches;
// setting them together keeps a drag on a slot and a drag on the list under the same rule.
void SetMenuScrolling(bool enabled) {
  ItemMenu::EnableScroll(enabled);
  ItemMenu::EnableScrollAllItem(enabled);
}

// Starts with no target to leave uncovered; the lessons name one later through SetUnmask, once
// their opening texts are done.
Ref<Tutorial::Filter> NewFilter() { return TutorialManager::CreateFilter({}); }

}  // namespace

// Both arguments are taken by value because the coroutine is suspended over many frames, by which
// time a caller's temporary list would be gone. A null message ends it at once without any text.
// The panel is closed here but not destroyed, which is left to the caller.
Step TouchSystem::ShowTutorialTexts(Ref<Tutorial::Message> message, std::vector<std::string> keys) {
  if (!message) co_return;
  // At his feet: his head and face are what the lessons ask the player to touch.
  message->SetPos(ToInt(Tutorial::Message::Position::Bottom));
  for (const std::string& key : keys) {
    co_await message->Open(Localize::LocalizeManager::Get(key), false);
    co_await message->WaitTap();
    // The frame of the tap that closed this text would also close the next one.
    co_await NextFrame();
  }
  co_await message->Close();
}

// Picks the lesson by the number of actions already spent, which is the maximum minus the
// remaining count. With a maximum of 3, a remaining count of 3 gives 0 and the first lesson, 2
// gives the second and 1 the third; with 0 left nothing plays.
Step TouchSystem::PlayTutorial() {
  const Ref<TouchSystem> self = Instance();
  switch (self->rimitActionMax - self->rimitActionCount) {
    case 0:
      co_await self->TutorialFirst();
      break;
    case 1:
      co_await self->TutorialSecond();
      break;
    case 2:
      co_await self->TutorialThird();
      break;
    default:
      break;
  }
}

// Lifts the limits set by TutorialFirst, which returns with its filter, arrow, collider and
// gesture settings still in place. It acts only while the remaining count equals the maximum, the
// same state in which PlayTutorial picks that lesson, so the overlays of the later lessons are not
// removed from here.
Step TouchSystem::PlayAfterTutorial() {
  const Ref<TouchSystem> self = Instance();
  if (self->rimitActionMax != self->rimitActionCount) co_return;
  TutorialManager::RemoveAll();
  if (const Ref<Character::TouchCharacter> chara = self->character) {
    for (const Parts part : {Parts::PARTS_TOP, Parts::PARTS_FACE, Parts::PARTS_BODY,
                             Parts::PARTS_RIGHT_ARM, Parts::PARTS_LEFT_ARM})
      chara->SetActiveColliderParts(ToInt(part), true);
  }
  SetGestures(true, true, true);
}

// Once the texts are read, narrows the touch input to a swipe on the head and points the arrow
// there. It does not wait for the swipe: the coroutine ends with the filter and arrow still
// showing.
Step TouchSystem::TutorialFirst() {
  const Ref<TouchSystem> self = this;
  const Ref<Tutorial::Filter> filter = NewFilter();
  co_await ShowTutorialTexts(
      TutorialManager::CreateMessage(),
      {"TUTORIAL_MESSAGE_23_18_0_0", "TUTORIAL_MESSAGE_23_18_0_1", "TUTORIAL_MESSAGE_23_18_0_2"});
  const Ref<Arrow> arrow = TutorialManager::CreateArrow(filter ? filter->transform() : nullptr);
  const Ref<Character::TouchCharacter> chara = character;
  const Ref<ColliderControl> colliders = chara ? chara->PlayerCollider() : nullptr;
  if (!colliders) co_return;
  for (int part = ToInt(Parts::PARTS_FACE); part < ToInt(Parts::PARTS_TYPE_MAX); ++part)
    chara->SetActiveColliderParts(part, false);
  // Switched on after the loop, so the head ends up active whether or not the loop's range covers
  // it.
  chara->SetActiveColliderParts(ToInt(Parts::PARTS_TOP), true);
  SetGestures(false, true, false);
  const Ref<Transform> head = colliders->GetPartsColliderRect(Parts::PARTS_TOP);
  if (!head) co_return;
  if (filter) filter->SetUnmask({head});
  if (arrow) {
    arrow->SetDir(ToInt(Arrow::ArrowDir::Top));
    arrow->SetTarget(head, 0, 0);
    arrow->SetAnimation(Arrow::ArrowAnimationKey::Swipe);
  }
}

// Shows its texts, then hands over to PlayPresentItemSituation as a coroutine of its own, so this
// lesson returns without waiting for the item to be given. The item menu and ignore button locked
// here are released at the end of TutorialThird.
Step TouchSystem::TutorialSecond() {
  const Ref<TouchSystem> self = this;
  const Ref<Tutorial::Filter> filter = NewFilter();
  const Ref<Tutorial::Message> message = TutorialManager::CreateMessage();
  co_await ShowTutorialTexts(message, {"TUTORIAL_MESSAGE_23_18_1_0", "TUTORIAL_MESSAGE_23_18_1_1",
                                       "TUTORIAL_MESSAGE_23_18_1_2", "TUTORIAL_MESSAGE_23_18_1_3"});
  // The panel and filter go immediately, before the item lesson puts up a filter of its own.
  if (message) DestroyImmediate(message->gameObject());
  if (filter) DestroyImmediate(filter->gameObject());
  StartCoroutine(PlayPresentItemSituation());
  if (const Ref<UI::TouchUI> ui = UI::TouchUI::Instance()) {
    ui->SetItemMenuInteractable(false, false);
    ui->SetIgnoreButtonInteractable(false, false);
  }
  if (character) character->ResetReaction();
}

// Keeps at most one drag arrow: the previous one is destroyed before its successor is stored in
// dragArrow. The parent decides what the arrow is shown and hidden with.
Ref<Arrow> TouchSystem::CreateDragArrow(const Ref<Transform>& target,
                                        const Ref<Transform>& parent) {
  if (dragArrow) DestroyImmediate(dragArrow->gameObject());
  dragArrow = TutorialManager::CreateArrow2(parent);
  if (!dragArrow) return nullptr;
  const Rect rect = target ? target->rect() : Rect{};
  // Offsets are half the target's size plus the fixed gaps. A target 100 wide and 80 high gives x
  // = -15 - 50 = -65 and y = 40 - 10 = 30.
  dragArrow->SetPos(target, kArrowGapX - rect.width / 2, rect.height / 2 + kArrowGapY);
  dragArrow->transform()->SetLocalRotation(Quat{1, 0, 0, 0});
  return dragArrow;
}

// The way out of PlayPresentItemSituation whenever it has no slot to work with, be it at the
// start, after its first frame or while waiting for the use.
void TouchSystem::ResetItemLesson() {
  // With nothing to give, the lesson lets the action be free: every switch it turned off comes
  // back on, so the visit is not left waiting for an item that cannot come.
  isEnableReaction() = true;
  SetGestures(true, true, true);
  SetMenuScrolling(true);
  ItemMenu::EnableViewItemInfoAllItem(true);
  TutorialManager::RemoveAll();
  if (const Ref<UI::TouchUI> ui = UI::TouchUI::Instance()) {
    ui->SetItemMenuInteractable(true, false);
    ui->SetIgnoreButtonInteractable(true, false);
  }
}

// Leads the player to drag the first item of the menu onto the character. Reactions stay off until
// the item is lifted, go off again if it is released, and remain on once it is used. The three
// callbacks set on the slot drive these changes, while the coroutine itself only waits for the use
// or for the loss of the slot.
Step TouchSystem::PlayPresentItemSituation() {
  const Ref<TouchSystem> self = this;
  isEnableReaction() = false;
  const Ref<TouchItemMenuUI> menu = Menu();
  const Ref<Item::TouchItem> item = menu ? menu->GetTouchItemOnFirst() : nullptr;
  if (!item) {
    ResetItemLesson();
    co_return;
  }
  SetGestures(false, false, false);
  SetMenuScrolling(false);
  ItemMenu::EnableViewItemInfoAllItem(false);
  const Ref<Tutorial::Filter> filter = NewFilter();
  co_await NextFrame();
  // The slot may have been destroyed during the frame just waited, for instance by a rebuild of
  // the list, so it is tested again before its icon is read.
  if (!item) {
    ResetItemLesson();
    co_return;
  }
  const Ref<Transform> icon = item->IconRect();
  CreateDragArrow(icon, filter ? filter->transform() : nullptr);
  const Ref<Canvas> canvas = canvas2d;
  const Ref<Transform> canvasRect = canvas ? canvas->transform() : nullptr;
  // Shared between this coroutine and the callback stored in the slot, since either may outlive
  // the other.
  const auto used = std::make_shared<bool>(false);
  // While the item is held, the filter is hidden and reactions are on, so the character can
  // receive it. The arrow moves to the canvas because it would be hidden along with an inactive
  // filter.
  item->OnCreateGrabItem = {this, [this, icon, canvasRect, item](Ref<Item::GrabItem>) {
                              if (dragArrow) DestroyImmediate(dragArrow->gameObject());
                              if (const auto shown = TutorialManager::CreateFilter({icon}))
                                shown->gameObject()->SetActive(false);
                              CreateDragArrow(icon, canvasRect);
                              isEnableReaction() = true;
                              item->EnableViewItemInfo(false);
                            }};
  // Returns to the state before the lift: filter showing, arrow attached to it, reactions off and
  // the list held still, so the player can try again.
  item->OnReleaseGrabItem = {this, [this, icon, item] {
                               if (!item) return;
                               if (dragArrow) DestroyImmediate(dragArrow->gameObject());
                               const auto shown = TutorialManager::CreateFilter({icon});
                               if (shown) shown->gameObject()->SetActive(true);
                               CreateDragArrow(icon, shown ? shown->transform() : nullptr);
                               isEnableReaction() = false;
                               SetMenuScrolling(false);
                               item->EnableViewItemInfo(false);
                             }};
  // Drops the callbacks so that a later lift of the same slot no longer runs the lesson, then
  // restores what the lesson had switched off.
  item->OnUseItem = {this, [this, item, used] {
                       item->OnCreateGrabItem = nullptr;
                       item->OnReleaseGrabItem = nullptr;
                       item->OnUseItem = nullptr;
                       SetGestures(true, true, true);
                       SetMenuScrolling(true);
                       ItemMenu::EnableViewItemInfoAllItem(true);
                       if (dragArrow) DestroyImmediate(dragArrow->gameObject());
                       *used = true;
                     }};
  if (filter) filter->SetUnmask({icon});
  while (!*used && item) co_await NextFrame();
  // The flag decides here and not the slot: giving away the last unit destroys the slot too, and
  // that must not count as a lesson that failed.
  if (!*used) ResetItemLesson();
}

// Explains the action counter. Taps are kept from the visit through isEnableTap until the last
// text is closed, as those texts are themselves dismissed by tapping.
Step TouchSystem::TutorialThird() {
  const Ref<TouchSystem> self = this;
  isEnableTap = false;
  // The item lesson's filter is the only overlay left by now: its panel went with the second
  // lesson and its arrow with the item's use.
  TutorialManager::RemoveAll();
  const Ref<Tutorial::Filter> filter = NewFilter();
  const Ref<Tutorial::Message> message = TutorialManager::CreateMessage();
  co_await ShowTutorialTexts(message, {"TUTORIAL_MESSAGE_23_18_6", "TUTORIAL_MESSAGE_23_18_2_1",
                                       "TUTORIAL_MESSAGE_23_18_2_2"});
  const Ref<UI::TouchUI> ui = UI::TouchUI::Instance();
  const Ref<UI::TouchRimitCountUI> counter = ui ? ui->RimitCountUI() : nullptr;
  // Only the arrow and the uncovered area depend on the counter; without it the remaining texts
  // are still shown.
  if (counter && counter->TutorialMask()) {
    const Ref<Arrow> arrow = TutorialManager::CreateArrow(filter ? filter->transform() : nullptr);
    if (arrow) {
      arrow->SetDir(ToInt(Arrow::ArrowDir::TopLeft));
      arrow->SetTarget(counter->TutorialMask(), 0, 0);
    }
    if (filter) filter->SetUnmask({counter->TutorialMask()});
  }
  co_await ShowTutorialTexts(TutorialManager::CreateMessage(),
                             {"TUTORIAL_MESSAGE_23_18_2_3", "TUTORIAL_MESSAGE_23_18_2_4"});
  TutorialManager::RemoveAll();
  EventSystemInstance::SetEnabled(true);
  // Taps are accepted again one frame after the overlays go, so input from the frame of their
  // removal is not taken for the visit.
  co_await NextFrame();
  isEnableTap = true;
  isEnableReaction() = true;
  if (ui) {
    ui->SetItemMenuInteractable(true, false);
    ui->SetIgnoreButtonInteractable(true, false);
  }
}

}  // namespace TAVRO::SceneTouch

namespace TAVRO::SceneTouch::Sequence {

// The bond gauge lesson, played over the relation popup, which must already exist; without it the
// lesson is skipped. It returns after the last text is tapped away and its overlays are removed.
Step ResultSequence::TutorialCommand() {
  const Ref<Relation::RelationInfoUI> popup = Relation::RelationInfoUI::Instance();
  if (!popup) co_return;
  const Ref<Tutorial::Filter> filter = TutorialManager::CreateFilter({});
  const Ref<Transform> icon = popup->IconBaseRect();
  if (filter && icon) filter->SetUnmask({icon});
  if (const Ref<Arrow> arrow =
          TutorialManager::CreateArrow(filter ? filter->transform() : nullptr)) {
    arrow->SetDir(ToInt(Arrow::ArrowDir::BottomRight));
    arrow->SetTarget(icon, 0, 0);
  }
  co_await TouchSystem::ShowTutorialTexts(
      TutorialManager::CreateMessage(),
      {"TUTORIAL_MESSAGE_23_18_3_0", "TUTORIAL_MESSAGE_23_18_3_1", "TUTORIAL_MESSAGE_23_18_3_2"});
  TutorialManager::RemoveAll();
}

}  // namespace TAVRO::SceneTouch::Sequence
