#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/global.h"
#include "engine/step/frame.h"
#include "engine/step/frame_demand.h"

namespace engine {
namespace {

/// What the devices reported and no frame has shown yet.
struct InputReports {
  std::vector<Touch> touches;
  std::vector<Keystroke> keystrokes;
  std::optional<Vec2> hover;
  Vec2 scroll{};
};

struct InputState {
  InputReports pending;

  std::vector<Touch> touches;
  std::vector<Keystroke> keystrokes;
  std::string composition;
  Vec2 mousePosition{};
  Vec2 scroll{};
  Vec3 acceleration{};
  bool mousePresent = false;
  bool multiTouch = true;

  Touch* Find(int fingerId) {
    auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
  }

  /// Returns false when the report must wait for the next frame, because it would hide a press or
  /// a release that this frame has yet to show.
  bool Apply(const Touch& report) {
    Touch* touch = Find(report.fingerId);
    if (touch && (touch->phase == TouchPhase::Began || touch->IsLifted())) return false;
    if (report.phase == TouchPhase::Began) {
      if (!touch && (multiTouch || touches.empty())) touches.push_back(report);
    } else if (touch) {
      if (report.phase != TouchPhase::Canceled) {
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
      }
      if (report.IsLifted() || touch->deltaPosition != Vec2(0)) touch->phase = report.phase;
    }
    return true;
  }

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

  void Advance() {
    AdvanceTouches();
    if (const Touch* primary = Find(0)) {
      mousePosition = primary->position;
    } else if (pending.hover) {
      mousePosition = *std::exchange(pending.hover, std::nullopt);
    }
    scroll = std::exchange(pending.scroll, {});
    keystrokes.swap(pending.keystrokes);
    pending.keystrokes.clear();
  }
};

InputState& Devices() { return Global<InputState>(); }

void AdvanceInput() {
  Devices().Advance();
  // A finger that rests on the screen may yet become a long press or a drag.
  if (!Devices().touches.empty() || !Devices().keystrokes.empty()) FrameDemand::Continue();
}

void ReportTouch(int fingerId, Vec2 position, TouchPhase phase) {
  Devices().pending.touches.push_back({.fingerId = fingerId, .position = position, .phase = phase});
}

}  // namespace

FRAME_SYSTEM(Phase::Input, AdvanceInput)

std::span<const Touch> Input::touches() { return Devices().touches; }

Touch Input::GetTouch(int index) { return Devices().touches.at(index); }

bool Input::multiTouchEnabled() { return Devices().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { Devices().multiTouch = enabled; }

bool Input::GetMouseButtonDown() {
  const Touch* primary = Devices().Find(0);
  return primary && primary->phase == TouchPhase::Began;
}

bool Input::GetMouseButton() {
  const Touch* primary = Devices().Find(0);
  return primary && !primary->IsLifted();
}

bool Input::GetMouseButtonUp() {
  const Touch* primary = Devices().Find(0);
  return primary && primary->IsLifted();
}

Vec2 Input::mousePosition() { return Devices().mousePosition; }

bool Input::mousePresent() { return Devices().mousePresent; }

Vec2 Input::mouseScrollDelta() { return Devices().scroll; }

bool Input::GetKeyDown(Key key) {
  return std::ranges::count(Devices().keystrokes, key, &Keystroke::key) > 0;
}

void Input::ConsumeKey(Key key) {
  // Blanked rather than erased, because the caller may be walking the list.
  for (Keystroke& stroke : Devices().keystrokes) {
    if (stroke.key == key) stroke = {};
  }
}

std::span<const Keystroke> Input::keystrokes() { return Devices().keystrokes; }

const std::string& Input::compositionString() { return Devices().composition; }

Vec3 Input::acceleration() { return Devices().acceleration; }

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
  for (const Touch& touch : Devices().pending.touches) fingers.insert(touch.fingerId);
  for (int finger : fingers) ReportTouch(finger, {}, TouchPhase::Canceled);
}

void InputFeed::Hover(Vec2 position) {
  Devices().pending.hover = position;
  Devices().mousePresent = true;
}

void InputFeed::LeaveWindow() { Devices().mousePresent = false; }

void InputFeed::Scroll(Vec2 notches) { Devices().pending.scroll += notches; }

void InputFeed::PressKey(Key key, bool shift) {
  Devices().pending.keystrokes.push_back({.key = key, .shift = shift});
}

void InputFeed::Type(std::string text) {
  Devices().composition.clear();
  Devices().pending.keystrokes.push_back({.text = std::move(text)});
}

void InputFeed::Compose(std::string text) { Devices().composition = std::move(text); }

void InputFeed::Accelerate(Vec3 acceleration) { Devices().acceleration = acceleration; }

}  // namespace engine
