/*
 * Reads the ignore request, the held item, the pointer and the shake on each UpdateInput, and
 * leaves at most one input in `info` for GetInputAllInfo. An ignore comes first, then an item use,
 * then touches, and a shake replaces a tap. A touch is followed from BEGAN by its path and the
 * part under it, and becomes a swipe while moving or a tap on release. ResetStartingTouchStatus
 * clears that state between touches. Hits are ranked by the colliders that TouchCharacter hands
 * over.
 */
#include "touch/input/touch_manager.h"

#include "core/behaviour/layer.h"
#include "core/input/multi_input_system.h"
#include "engine/object/layer_mask.h"
#include "touch/character/collider/collider_control.h"
#include "touch/item/grab_item.h"
#include "touch/item/grab_item_manager.h"
#include "touch/system/touch_sound_system.h"
#include "touch/system/touch_system.h"

namespace TAVRO::SceneTouch {
namespace {

using Character::Collider::ColliderControl;
using Util::Sound::SeId;
using WholeInput::MultiInputSystem;
using Phase = MultiInputSystem::MultiTouchInfo;

struct Switches {
  bool tap = true;
  bool swipe = true;
  bool shake = true;
};
Switches& Gestures() { return Global<Switches>(); }

const std::map<std::string, InputType> kInputTypes = {{"TAP", InputType::TAP},
                                                      {"SWIPE", InputType::SWIPE},
                                                      {"SHAKE", InputType::SHAKE},
                                                      {"IGNORE", InputType::IGNORE}};
const std::map<std::string, CharaPartType> kPartTypes = {
    {"HEAD", CharaPartType::HEAD}, {"FACE", CharaPartType::FACE},
    {"BODY", CharaPartType::BODY}, {"ARM", CharaPartType::ARM},
    {"HIGHTOUCH", CharaPartType::HIGHTOUCH}, {"NONE", CharaPartType::NONE}};

Vec2 TouchPosition() {
  const Vec3 position = MultiInputSystem::GetTouchPosition();
  return {position.x, position.y};
}

}  // namespace

COMPONENT(TouchManager)

bool& TouchManager::EnableCharaTap() { return Gestures().tap; }
bool& TouchManager::EnableCharaSwipe() { return Gestures().swipe; }
bool& TouchManager::EnableCharaShake() { return Gestures().shake; }
const std::map<std::string, InputType>& TouchManager::InputTypes() { return kInputTypes; }
const std::map<std::string, CharaPartType>& TouchManager::CharaPartTypes() { return kPartTypes; }

// Left and right share one part, so sliding from one arm to the other does not count as leaving
// the part in TrackTouch.
CharaPartType TouchManager::PartOfTag(std::string_view tag) {
  if (tag == "RightHighTouch" || tag == "LeftHighTouch") return CharaPartType::HIGHTOUCH;
  if (tag == "Top") return CharaPartType::HEAD;
  if (tag == "Face") return CharaPartType::FACE;
  if (tag == "Body") return CharaPartType::BODY;
  if (tag == "RightArm" || tag == "LeftArm") return CharaPartType::ARM;
  return CharaPartType::NONE;
}

void TouchManager::Awake() {
  BehaviourSingleton::Awake();
  if (IsDestroy) return;
  info = {};
  ResetStartingTouchStatus();
}

// Samples are taken every frame, including those where Query returns before asking IsShake.
void TouchManager::Update() { shake.UpdateAcc(); }

void TouchManager::UpdateInput() { Instance()->Query(); }
// Returns a copy, so the caller's record survives the next query, which clears `info`.
InputAllInfo TouchManager::GetInputAllInfo() { return Instance()->info; }
// Only sets a flag; the next Query reports the ignore and clears it.
void TouchManager::OrderActionIgnore() { Instance()->orderActionIgnore = true; }
void TouchManager::InitShake() { Instance()->shake.InitShakeParameter(); }
bool TouchManager::IsPlaySpecialItemSE() { return Instance()->isPlaySpecialItemSE; }
void TouchManager::SetIsPlaySpecialItemSE(bool played) { Instance()->isPlaySpecialItemSE = played; }
Ref<ColliderControl> TouchManager::CharaColliderInfo() { return Instance()->charaColliderInfo; }
void TouchManager::SetCharaColliderInfo(const Ref<ColliderControl>& colliders) {
  Instance()->charaColliderInfo = colliders;
}

// With init_touch false only the last record is dropped and a touch under way goes on. With true,
// the touch and the shake start afresh too.
void TouchManager::InitInputInfo(bool init_touch) {
  const Ref<TouchManager> self = Instance();
  self->info = {};
  if (!init_touch) return;
  self->ResetStartingTouchStatus();
  self->shake.InitShakeParameter();
}

void TouchManager::ResetStartingTouchStatus() {
  touchTimer = 0;
  isTouchStart = false;
  startingTouchPos = Vec2{0};
  startingTouchCollideObj = nullptr;
  startingTouchCollideParts = CharaPartType::NONE;
  oldTouchPos = Vec2{0};
  touchMovedDistance = 0;
  isAwayedSwipeChecked = false;
  isOutTouchCollideParts = false;
  isLongPress = false;
  // Stopped so that a check begun for an earlier touch cannot mark the next one as a long press.
  std::exchange(longPressCheck, nullptr).Stop();
}

void TouchManager::Report(InputType type, CharaPartType part) {
  info.isInput = true;
  info.inputType = type;
  info.touchedCharaPartType = part;
}

void TouchManager::Query() {
  info = {};
  if (orderActionIgnore) {
    Report(InputType::IGNORE, CharaPartType::NONE);
    TouchSoundSystem::PlaySE(SeId::Select, false);
    orderActionIgnore = false;
    // Drops the touch under way, so its release is not read as a tap: TapTest needs isTouchStart.
    ResetStartingTouchStatus();
    return;
  }
  if (ReportItemUse()) return;
  // Touches are not read while an item is held.
  if (Item::GrabItemManager::IsExistGrabItem()) return;
  const Phase phase = MultiInputSystem::GetTouchInfo();
  const Vec2 position = TouchPosition();
  // Runs before the phase is handled, so the last stretch of movement counts before TapTest. If it
  // completes a swipe, the query ends there and no tap can follow.
  if (isTouchStart && TrackTouch(position)) return;
  switch (phase) {
    case Phase::CANCELED: ResetStartingTouchStatus(); break;
    case Phase::ENDED:
      TapTest(position);
      ResetStartingTouchStatus();
      break;
    case Phase::BEGAN:
      // Set before StartTouch, whose LongPressCheck measures from this time.
      touchTimer = Time::time();
      StartTouch(position);
      break;
    default: break;
  }
  if (!TouchSystem::IsEnableHighTouch() && EnableCharaShake() && shake.IsShake()) {
    // A shake overrides a tap found in the same query.
    Report(InputType::SHAKE, CharaPartType::NONE);
    TouchSoundSystem::PlaySE(SeId::meeting003, false);
  }
}

bool TouchManager::ReportItemUse() {
  if (!Item::GrabItemManager::IsUseGrabItem()) return false;
  const Ref<Item::GrabItem> grab = Item::GrabItemManager::GrabItem();
  Report(InputType::USE_ITEM, CharaPartType::NONE);
  info.itemType = grab->ItemType();
  info.itemSpecialType = grab->ItemSpecialType();
  info.itemID = grab->ItemID();
  info.itemCode = grab->ItemCode();
  TouchSystem::SetIsUseItem(true);
  const auto& preferences = TouchSystem::GetGetItemPreferenceFromItemCode();
  // An item the character's preferences do not list counts as NORMAL.
  const auto found = preferences.find(info.itemCode);
  TouchSystem::StatusOfItemUses().push_back(
      {info.itemType, found == preferences.end() ? ItemPreference::NORMAL : found->second});
  // The flag silences the usual sound for one use only, as it is cleared right after.
  if (!isPlaySpecialItemSE) TouchSoundSystem::PlaySE(SeId::meeting005, false);
  isPlaySpecialItemSE = false;
  ResetStartingTouchStatus();
  return true;
}

void TouchManager::StartTouch(Vec2 position) {
  isTouchStart = true;
  startingTouchPos = position;
  const Hit hit = IsCollideTouchZoneToRay();
  startingTouchCollideObj = hit.object;
  startingTouchCollideParts = hit.object ? hit.part : CharaPartType::NONE;
  std::exchange(longPressCheck, nullptr).Stop();
  longPressCheck = StartCoroutine(LongPressCheck());
  oldTouchPos = startingTouchPos;
}

// Waits until more than half a second has passed, then judges by the path so far. A finger that
// moved 10 units is a long press and cannot tap; one that moved 20 still can.
Step TouchManager::LongPressCheck() {
  while (Time::time() - touchTimer <= longPressCheckTime) co_await NextFrame();
  isLongPress = touchMovedDistance < longPressDistance;
}

bool TouchManager::TrackTouch(Vec2 position) {
  // The path, not the straight line: a finger that goes out and back has moved.
  touchMovedDistance += glm::distance(oldTouchPos, position);
  // Once set, the flag stays for the rest of the touch: coming back to the part does not make a
  // tap possible again.
  if (startingTouchCollideObj && !isOutTouchCollideParts) {
    const Hit hit = IsCollideTouchZoneToRay();
    if (!hit.object || hit.part != startingTouchCollideParts) isOutTouchCollideParts = true;
  }
  if (SwipeTest(position)) {
    // Consumed: this touch gives nothing more until the next touch-down.
    const InputAllInfo swiped = info;
    ResetStartingTouchStatus();
    info = swiped;
    return true;
  }
  oldTouchPos = position;
  return false;
}

// A swipe is a rub, out and back: the finger must get more than 90 units from its start, then
// return to within about 58.5 (90 * 0.65). Positions 0, 100, 50 along a line give a swipe at 50;
// at 70 it would still be pending. The part reported is the one where the touch began.
bool TouchManager::SwipeTest(Vec2 position) {
  // A touch that began off the body takes the first part it meets as its start, and distances are
  // measured from there.
  if (startingTouchCollideParts == CharaPartType::NONE || !EnableCharaSwipe()) {
    if (const Hit hit = IsCollideTouchZoneToRay(); hit.object) {
      startingTouchCollideObj = hit.object;
      startingTouchCollideParts = hit.part;
      startingTouchPos = position;
    }
    return false;
  }
  const float distance = glm::distance(startingTouchPos, position);
  if (isAwayedSwipeChecked && distance < swipeBackEnableRange) {
    startingTouchPos = position;
    // A rub on a high-touch hand is taken and answers nothing.
    if (startingTouchCollideParts != CharaPartType::HIGHTOUCH) {
      Report(InputType::SWIPE, startingTouchCollideParts);
      TouchSoundSystem::PlaySE(SeId::meeting002, false);
    }
    isAwayedSwipeChecked = false;
    return true;
  }
  if (!isAwayedSwipeChecked && distance > awaySwipedRange) isAwayedSwipeChecked = true;
  return false;
}

void TouchManager::TapTest(Vec2 /*position*/) {
  if (!isTouchStart || !EnableCharaTap() || touchMovedDistance >= awaySwipedRange) return;
  if (isOutTouchCollideParts || isLongPress) return;
  const Hit hit = IsCollideTouchZoneToRay();
  // Compares the object and not just the part, so a release on the other arm is no tap.
  if (!hit.object || hit.object != startingTouchCollideObj) return;
  Report(InputType::TAP, startingTouchCollideParts);
  TouchSoundSystem::PlaySE(SeId::meeting001, false);
}

TouchManager::Hit TouchManager::IsCollideTouchZoneToRay() const {
  const Ref<Camera> camera2d = TouchSystem::Camera2D();
  if (!TouchSystem::CameraChara() || !camera2d) return {};
  // The mask -1 takes in every layer, so that objects covering the character are found and can
  // block the touch below.
  const auto hits = MultiInputSystem::Ray2DAll(camera2d, -1, kRayDistance);
  if (hits.IsNull() || hits.size() == 0) return {};
  const int colliderLayer = ToInt(OrbisUtil::Layer::Collider);
  const int puppetLayer = ToInt(OrbisUtil::Layer::EmotePlayer);
  for (const Ref<GameObject>& object : hits) {
    // Something of another layer covers the character here.
    if (object->layer != colliderLayer && object->layer != puppetLayer) return {};
  }
  const Ref<ColliderControl> colliders = charaColliderInfo;
  const auto priorityOf = [&](const Ref<GameObject>& object) {
    return colliders ? colliders->GetPartsPriority(ColliderControl::ConvertPartsType(object->tag))
                     : -1;
  };
  // The hits come nearest first, and at one depth the later-drawn first; of equal priorities
  // the one met first stays.
  Ref<GameObject> best;
  int bestPriority = 0;
  for (const Ref<GameObject>& object : hits) {
    const int priority = priorityOf(object);
    // The first hit is taken whatever its priority, even -1; later ones must be strictly higher.
    // Priorities 1, 3, 3 choose the second object.
    if (!best || priority > bestPriority) {
      best = object;
      bestPriority = priority;
    }
  }
  // The part can be NONE with an object present, when the tag is not a body part's.
  return {best, PartOfTag(best->tag)};
}

}  // namespace TAVRO::SceneTouch
