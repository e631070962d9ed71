/*
 * Gathers what the devices report between frames and turns it into one steady picture per frame.
 * InputFeed's methods mostly add to `pending`; AdvanceInput, run in the input phase, moves that
 * into the shown state, which Input's getters read. Both sides share one global InputState. Touch
 * reports that would hide a press or release wait for a later frame, while the composition, the
 * acceleration and the mouse's presence change at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/global.h"
#include "engine/object/weak.h"
#include "engine/scene/scenes.h"
#include "engine/step/frame.h"
#include "engine/step/frame_demand.h"

namespace engine {
namespace {

/// The desktop's shake: the device swung from side to side, in g, turning every few frames, so
/// that it turns three times in all.
constexpr float kShakeG = 2.5f;
constexpr int kShakeSwingFrames = 4;

struct KeyReport {
  Key key;
  bool down;
};

/// What the devices reported and no frame has shown yet.
struct InputReports {
  std::vector<Touch> touches;
  std::vector<Keystroke> keystrokes;
  std::vector<KeyReport> keys;
  std::optional<Vec2> hover;
  Vec2 scroll{};
  bool shake = false;
};

/// The pinch that the wheel stands in for.
struct WheelPinch {
  Pinch pinch;
  float deferred = 0;  ///< Notches of the frame it began, shown in the next.
  int idleFrames = 0;
};

struct InputState {
  InputReports pending;

  std::vector<Touch> touches;
  std::vector<Keystroke> keystrokes;
  std::set<Key> heldKeys;
  std::vector<Key> keysDown, keysUp;
  std::string composition;
  Vec2 mousePosition{};
  Vec2 scroll{};
  Vec3 acceleration{};
  bool mousePresent = false;
  /// The scenes' choices, latest last.
  std::vector<std::pair<Weak<Scene>, bool>> multiTouchChoices;

  std::optional<Pinch> pinch;
  std::pair<int, int> pinchPointers{};
  std::optional<WheelPinch> wheelPinch;
  int shakeFrame = -1;  ///< Of the shake being played, or -1.

  // The latest choice among the scenes still alive decides: if A said no and B yes, B's end brings
  // back A's no. With no choice left it is off.
  bool MultiTouch() {
    std::erase_if(multiTouchChoices, [](const auto& choice) { return !choice.first; });
    return !multiTouchChoices.empty() && multiTouchChoices.back().second;
  }

  // The pointer holds only until `touches` gains or loses an entry.
  Touch* Find(int fingerId) {
    auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
  }

  /// The left mouse button, else the first finger, else the oldest key pointer: keys alone play
  /// as one finger does.
  Touch* Primary() {
    if (Touch* mouse = Find(PointerId::kMouseLeft)) return mouse;
    if (Touch* finger = Find(0)) return finger;
    // Key pointers have ids from kFirstKey downwards. `touches` keeps the order of the presses, so
    // the first match is the oldest.
    const auto key = std::ranges::find_if(
        touches, [](const Touch& touch) { return touch.fingerId <= PointerId::kFirstKey; });
    return key == touches.end() ? nullptr : &*key;
  }

  /// Returns false when the report must wait for the next frame, because it would hide a press or
  /// a release that this frame has yet to show.
  bool Apply(const Touch& report) {
    Touch* touch = Find(report.fingerId);
    // For a tap whose press and lift arrive together, the first frame shows Began and the next one
    // Ended. A new press with the same id likewise waits until the lifted touch has been removed.
    if (touch && (touch->phase == TouchPhase::Began || touch->IsLifted())) return false;
    if (report.phase == TouchPhase::Began) {
      // A press refused while multi-touch is off counts as handled. The later moves and the lift
      // of that finger then find no touch and are dropped too.
      if (!touch && (touches.empty() || MultiTouch())) touches.push_back(report);
    } else if (touch) {
      // CancelTouches sends no real position, so a cancelled touch stays where it was.
      if (report.phase != TouchPhase::Canceled) {
        // Moves within one frame add up: from x = 10 to 14 and then 19 gives a delta of 9.
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
      }
      // A move to the same place leaves a resting touch Stationary.
      if (report.IsLifted() || touch->deltaPosition != Vec2(0)) touch->phase = report.phase;
    }
    return true;
  }

  // Lifted touches have had their frame and go first. Reports are then applied in order up to the
  // first that must wait; it holds back those behind it, whatever their finger, so that the order
  // of events survives.
  void AdvanceTouches() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {};
    }
    auto next = pending.touches.begin();
    while (next != pending.touches.end() && Apply(*next)) ++next;
    pending.touches.erase(pending.touches.begin(), next);
  }

  void AdvanceKeys() {
    keysDown.clear();
    keysUp.clear();
    for (const KeyReport& report : std::exchange(pending.keys, {})) {
      // The set filters repeats: a second report that a held key is down adds nothing. A key
      // pressed and released between two frames lands in both keysDown and keysUp, though GetKey
      // is false.
      if (report.down && heldKeys.insert(report.key).second) keysDown.push_back(report.key);
      if (!report.down && heldKeys.erase(report.key) > 0) keysUp.push_back(report.key);
    }
    keystrokes.swap(pending.keystrokes);
    pending.keystrokes.clear();
  }

  /// From the first two pointers held, or else from the wheel.
  void AdvancePinch() {
    std::vector<const Touch*> held;
    for (const Touch& touch : touches) {
      if (!touch.IsLifted() && held.size() < 2) held.push_back(&touch);
    }
    if (held.size() == 2) {
      wheelPinch.reset();
      const std::pair ids{held[0]->fingerId, held[1]->fingerId};
      const float distance = glm::distance(held[0]->position, held[1]->position);
      // When fingers 1 and 2 give way to 2 and 3, the pinch begins anew with a delta of 0 rather
      // than jumping. The same pair going from 100 to 130 apart gives 30.
      const bool isOtherPair = std::exchange(pinchPointers, ids) != ids;
      const bool began = !pinch || isOtherPair;
      pinch = Pinch{.center = (held[0]->position + held[1]->position) / 2.0f,
                    .distance = distance,
                    .delta = began ? 0 : distance - pinch->distance,
                    .began = began};
      return;
    }
    pinch.reset();
    // Two held touches never share an id, so {0, 0} matches no real pair and the next one begins
    // afresh.
    pinchPointers = {};
    AdvanceWheelPinch();
    if (wheelPinch) pinch = wheelPinch->pinch;
  }

  void AdvanceWheelPinch() {
    const float notches = scroll.y + scroll.x;
    if (!wheelPinch) {
      if (notches == 0 || !mousePresent) return;
      // The first frame only announces the pinch, with no change. Two notches now and one in the
      // next frame give that frame a delta of 3 * kWheelPinchPixels.
      wheelPinch = WheelPinch{
          .pinch = {.center = mousePosition, .distance = Input::kWheelPinchRest, .began = true},
          .deferred = notches};
      return;
    }
    const float turned = std::exchange(wheelPinch->deferred, 0) + notches;
    // Any turn restarts the count. The pinch ends after kWheelPinchIdleFrames frames in a row
    // without one.
    wheelPinch->idleFrames = turned == 0 ? wheelPinch->idleFrames + 1 : 0;
    if (wheelPinch->idleFrames >= Input::kWheelPinchIdleFrames) return wheelPinch.reset();
    Pinch& pinch = wheelPinch->pinch;
    pinch.began = false;
    pinch.center = mousePosition;
    pinch.delta = turned * Input::kWheelPinchPixels;
    pinch.distance = std::max(0.0f, pinch.distance + pinch.delta);
  }

  // The order matters: the touches decide the mouse position, and the wheel pinch needs both that
  // position and this frame's scroll.
  void Advance() {
    AdvanceTouches();
    if (const Touch* primary = Primary()) {
      mousePosition = primary->position;
    } else if (pending.hover) {
      // A hover reported while a pointer is down stays pending and takes effect once no pointer is
      // left.
      mousePosition = *std::exchange(pending.hover, std::nullopt);
    }
    scroll = std::exchange(pending.scroll, {});
    AdvanceKeys();
    AdvancePinch();
    if (std::exchange(pending.shake, false)) {
      // A new shake restarts one that is still playing. Otherwise the frame counts from 0 to
      // kShakeFrames - 1 and then returns to -1.
      shakeFrame = 0;
    } else if (shakeFrame >= 0 && ++shakeFrame == InputFeed::kShakeFrames) {
      shakeFrame = -1;
    }
  }

  // keysDown needs no test, because such a key is either still held or also in keysUp. Nor do
  // waiting touch reports: one waits only while its touch is in `touches`.
  bool IsBusy() const {
    return !touches.empty() || !keystrokes.empty() || !heldKeys.empty() || !keysUp.empty() ||
           wheelPinch || shakeFrame >= 0;
  }
};

InputState& Devices() { return Global<InputState>(); }

void AdvanceInput() {
  Devices().Advance();
  // A finger that rests on the screen may yet become a long press or a drag.
  if (Devices().IsBusy()) FrameDemand::Continue();
}

void ReportTouch(int fingerId, Vec2 position, TouchPhase phase) {
  Devices().pending.touches.push_back({.fingerId = fingerId, .position = position, .phase = phase});
}

}  // namespace

FRAME_SYSTEM(Phase::Input, AdvanceInput)

std::span<const Touch> Input::touches() { return Devices().touches; }

Touch Input::GetTouch(int index) { return Devices().touches.at(index); }

bool Input::multiTouchEnabled() { return Devices().MultiTouch(); }

void Input::SetMultiTouchEnabled(bool enabled) { SetMultiTouchEnabled(Scenes::Active(), enabled); }

void Input::SetMultiTouchEnabled(const Ref<Scene>& scene, bool enabled) {
  auto& choices = Devices().multiTouchChoices;
  // Removing the scene's earlier choice makes the new one the latest, even if another scene has
  // chosen since.
  std::erase_if(choices, [&](const auto& choice) { return choice.first.object() == scene.get(); });
  choices.emplace_back(scene, enabled);
}

std::optional<Pinch> Input::pinch() { return Devices().pinch; }

// Began lasts exactly one frame, and so does a lift, so a caller that polls every frame sees each
// press and release once.
bool Input::GetMouseButtonDown() {
  const Touch* primary = Devices().Primary();
  return primary && primary->phase == TouchPhase::Began;
}

bool Input::GetMouseButton() {
  const Touch* primary = Devices().Primary();
  return primary && !primary->IsLifted();
}

bool Input::GetMouseButtonUp() {
  const Touch* primary = Devices().Primary();
  return primary && primary->IsLifted();
}

Vec2 Input::mousePosition() { return Devices().mousePosition; }

bool Input::mousePresent() { return Devices().mousePresent; }

Vec2 Input::mouseScrollDelta() { return Devices().scroll; }

bool Input::GetKeyDown(Key key) {
  // True for keys reported through either PressKey or HoldKey, whereas GetKey and GetKeyUp know
  // only those from HoldKey and ReleaseKey.
  return std::ranges::count(Devices().keystrokes, key, &Keystroke::key) > 0 ||
         std::ranges::count(Devices().keysDown, key) > 0;
}

bool Input::GetKey(Key key) { return Devices().heldKeys.contains(key); }

bool Input::GetKeyUp(Key key) { return std::ranges::count(Devices().keysUp, key) > 0; }

void Input::ConsumeKey(Key key) {
  // Blanked rather than erased, because the caller may be walking the list.
  for (Keystroke& stroke : Devices().keystrokes) {
    if (stroke.key == key) stroke = {};
  }
}

std::span<const Keystroke> Input::keystrokes() { return Devices().keystrokes; }

const std::string& Input::compositionString() { return Devices().composition; }

Vec3 Input::acceleration() {
  const InputState& state = Devices();
  if (state.shakeFrame < 0) return state.acceleration;
  // Frames 0 to 3 pull to the left, 4 to 7 to the right, 8 to 11 to the left again, on top of the
  // real reading.
  const bool isLeft = state.shakeFrame / kShakeSwingFrames % 2 == 0;
  return state.acceleration + Vec3(isLeft ? -kShakeG : kShakeG, 0, 0);
}

void InputFeed::Press(int fingerId, Vec2 position) {
  ReportTouch(fingerId, position, TouchPhase::Began);
}

void InputFeed::Move(int fingerId, Vec2 position) {
  ReportTouch(fingerId, position, TouchPhase::Moved);
}

void InputFeed::Release(int fingerId, Vec2 position) {
  ReportTouch(fingerId, position, TouchPhase::Ended);
}

void InputFeed::CancelTouches() {
  std::set<int> fingers;
  for (const Touch& touch : Devices().touches) fingers.insert(touch.fingerId);
  // A queued press is not in `touches` yet, so it is looked up here as well. Its cancel goes
  // behind it in the queue, and the set keeps it to one per finger.
  for (const Touch& touch : Devices().pending.touches) fingers.insert(touch.fingerId);
  for (int finger : fingers) ReportTouch(finger, {}, TouchPhase::Canceled);
}

void InputFeed::Hover(Vec2 position) {
  Devices().pending.hover = position;
  Devices().mousePresent = true;
}

// The last position stays readable, but the wheel cannot begin a pinch until the next hover.
void InputFeed::LeaveWindow() { Devices().mousePresent = false; }

// Notches add up until the next frame, whereas of several hovers only the last counts.
void InputFeed::Scroll(Vec2 notches) { Devices().pending.scroll += notches; }

void InputFeed::PressKey(Key key, bool shift) {
  Devices().pending.keystrokes.push_back({.key = key, .shift = shift});
}

void InputFeed::HoldKey(Key key) { Devices().pending.keys.push_back({key, true}); }

void InputFeed::ReleaseKey(Key key) { Devices().pending.keys.push_back({key, false}); }

void InputFeed::Type(std::string text) {
  // The finished text replaces what was being composed, which vanishes at once; the text itself
  // shows with the next frame.
  Devices().composition.clear();
  Devices().pending.keystrokes.push_back({.text = std::move(text)});
}

void InputFeed::Compose(std::string text) { Devices().composition = std::move(text); }

void InputFeed::Accelerate(Vec3 acceleration) { Devices().acceleration = acceleration; }

void InputFeed::Shake() { Devices().pending.shake = true; }

}  // namespace engine
