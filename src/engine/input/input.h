#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. The mouse, while its left button is down, is finger 0.
struct Touch {
  int fingerId = 0;
  Vec2 position{};  ///< Screen pixels, y up.
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys the game reacts to. The last four are the platform's editing shortcuts.
enum class Key {
  None,
  Escape,
  Return,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  SelectAll,
  Copy,
  Cut,
  Paste,
};

/// A key press, or committed text when `key` is None.
struct Keystroke {
  Key key = Key::None;
  bool shift = false;
  std::string text;
};

/// The state of the input devices in this frame, whether or not the UI is taking events.
/// A touch is seen for at least two frames, however short it was: Began, then Ended.
class Input {
 public:
  /// Oldest first. A lifted finger is listed for one last frame.
  static std::span<const Touch> touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  /// Throws when there is no such touch.
  static Touch GetTouch(int index);

  /// While off, a finger that lands beside another is ignored until it lifts. On at first.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  /// The primary pointer: the left mouse button or the first finger.
  static bool GetMouseButtonDown();
  static bool GetMouseButton();
  static bool GetMouseButtonUp();
  /// Where the primary pointer was last seen, pressed or not. Screen pixels, y up.
  static Vec2 mousePosition();
  /// Whether a mouse is over the window. Fingers do not hover.
  static bool mousePresent();
  /// Wheel notches turned in this frame; positive is up and right.
  static Vec2 mouseScrollDelta();

  /// Escape is the back key. Holding it does not repeat.
  static bool GetKeyDown(Key key);
  /// Hides this frame's presses of `key` from later readers, as when Escape only closes a list.
  static void ConsumeKey(Key key);
  /// What was typed in this frame, in order.
  static std::span<const Keystroke> keystrokes();
  /// Text that the input method is still composing.
  static const std::string& compositionString();

  /// In g; zero on a device without the sensor.
  static Vec3 acceleration();
};

/// How hosts and the player driver report devices. Reports take effect from the next frame on.
class InputFeed {
 public:
  static void Press(int fingerId, Vec2 position);
  /// Ignored unless that finger is down.
  static void Move(int fingerId, Vec2 position);
  static void Release(int fingerId, Vec2 position);
  /// Lifts every finger without a click, as when the window loses the focus.
  static void CancelTouches();

  static void Hover(Vec2 position);
  static void LeaveWindow();
  static void Scroll(Vec2 notches);

  static void PressKey(Key key, bool shift = false);
  static void Type(std::string text);
  static void Compose(std::string text);

  static void Accelerate(Vec3 acceleration);
};

}  // namespace engine
