#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/driver/target.h"
#include "engine/input/input.h"

namespace engine {

class Host;

/// A driver command that could not be carried out. The message ends with a dump of the screen.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays the game as a person would: through the input devices and the real hit test, never by
/// calling a handler. Times are seconds of unscaled frame time; positions are screen pixels, y up.
///
/// A command on a target first waits until a finger could reach it: on screen, uncovered,
/// interactable, and with UI input on. Every wait throws `DriverError` after `timeLimit`.
class Driver {
 public:
  static constexpr float kHoldSeconds = 1;
  static constexpr float kDragSeconds = 0.25f;

  explicit Driver(Host& host) : host_(host) {}

  float timeLimit = 30;

  void Frames(int count = 1);
  void Seconds(float seconds);

  void WaitUntil(const std::function<bool()>& condition, const std::string& what = "a condition");
  /// Waits until the target is visible, even if something covers it.
  void WaitFor(const Target& target);
  void WaitUntilGone(const Target& target);

  bool IsVisible(const Target& target) const;
  bool IsTappable(const Target& target) const;
  /// Where a finger would reach each thing that takes taps now, topmost first.
  std::vector<Vec2> TapPoints() const;
  /// Waits until a finger can reach the target, and returns where.
  Vec2 Locate(const Target& target);

  /// Waits until a finger can press the scene's collider of that tag, as for a part of a
  /// character, and returns where. A gesture on it is made of the pieces below.
  Vec2 LocateInScene(std::string_view tag);

  void Tap(const Target& target) { TapAt(Locate(target)); }
  /// Taps whatever is there, without waiting.
  void TapAt(Vec2 position) { HoldAt(position, 0); }
  void Hold(const Target& target, float seconds = kHoldSeconds) { HoldAt(Locate(target), seconds); }
  void HoldAt(Vec2 position, float seconds);
  /// The finger lifts while still moving, so a scroll view glides on.
  void Drag(const Target& target, Vec2 offset, float seconds = kDragSeconds) {
    DragAt(Locate(target), {offset}, seconds);
  }
  /// Presses at `start`, where no widget need be (a character's head in the scene), and moves
  /// through each offset from there in turn, `seconds` each, as a rub goes out and back.
  void DragAt(Vec2 start, const std::vector<Vec2>& offsets, float seconds = kDragSeconds);

  // The pieces of a gesture. `pointer` is a finger from 0, or a mouse button (PointerId); several
  // may be held at once while the scene has multi-touch on.
  void Press(Vec2 position, int pointer = 0);
  void MoveTo(Vec2 position, float seconds = kDragSeconds, int pointer = 0);
  /// Moves several held pointers together, each to its own place.
  void MoveAll(const std::map<int, Vec2>& positions, float seconds = kDragSeconds);
  void Release(int pointer = 0);
  /// Lifts the finger at `position`: its last move comes with the lift, as a quick flick's does.
  void ReleaseAt(Vec2 position, int pointer = 0);

  /// Turns the wheel over the target; positive notches scroll up.
  void Wheel(const Target& target, float notches) { WheelAt(Locate(target), notches); }
  void WheelAt(Vec2 position, float notches);
  /// Types into the focused input field.
  void Type(const std::string& text);
  void PressKey(Key key, bool shift = false);
  /// Holds a key such as a rhythm lane's for so long.
  void HoldKey(Key key, float seconds);
  void Back() { PressKey(Key::Escape); }
  /// Shakes the device, and lets the shake play out.
  void Shake();

  /// Saves the screen as a PNG, making its folder if need be.
  void Shot(const std::filesystem::path& path);
  /// One line for everything visible that has a text or takes taps.
  std::string Dump() const;

 private:
  /// Runs a frame and returns its length.
  float RunFrame();

  Host& host_;
  std::map<int, Vec2> pointers_;  ///< Where each held pointer is.
};

}  // namespace engine
