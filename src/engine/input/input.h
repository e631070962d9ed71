#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/object/object.h"
#include "engine/reflect/enum.h"

namespace engine {

class Scene;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The ids of pointers: fingers count up from 0; the mouse's buttons, while held, and keys that
/// stand in for fingers are negative, so that a desktop can hold several at once beside touches.
struct PointerId {
  static constexpr int kMouseLeft = -1;
  static constexpr int kMouseRight = -2;
  /// A key pointer's id is this minus the key's number.
  static constexpr int kFirstKey = -100;
};

/// One finger on the screen, or a held mouse button or key pointer (see PointerId).
struct Touch {
  int fingerId = 0;
  Vec2 position{};  ///< Screen pixels, y up.
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys the game reacts to. SelectAll to Paste are the platform's editing shortcuts; Space
/// and the letters are only held (`Input::GetKey`), as for the rhythm lanes on a desktop.
ENUM(Key, None, Escape, Return, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll,
     Copy, Cut, Paste, Space, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W,
     X, Y, Z)

/// Two pointers held at once, or on a desktop the wheel, read as fingers spreading apart or
/// closing in. Screen pixels.
struct Pinch {
  Vec2 center{};
  float distance = 0;
  /// Since the last frame; 0 in the frame it begins.
  float delta = 0;
  bool began = false;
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
  /// Fingers and held pointers, oldest first. A lifted one is listed for one last frame.
  static std::span<const Touch> touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  /// Throws when there is no such touch.
  static Touch GetTouch(int index);

  /// While off, a pointer that lands beside another is ignored until it lifts. Each scene switches
  /// it for itself: the last choice of a scene still loaded holds, and off without one.
  static bool multiTouchEnabled();
  /// For the active scene.
  static void SetMultiTouchEnabled(bool enabled);
  static void SetMultiTouchEnabled(const Ref<Scene>& scene, bool enabled);

  /// The first two pointers held, or the wheel turned over the window. A turn of the wheel is a
  /// pinch that begins in its first frame, moves by kWheelPinchPixels a notch from the next, and
  /// ends after kWheelPinchIdleFrames without a turn.
  static std::optional<Pinch> pinch();
  static constexpr float kWheelPinchPixels = 40;
  static constexpr float kWheelPinchRest = 400;  ///< Its distance as it begins.
  static constexpr int kWheelPinchIdleFrames = 15;

  /// The primary pointer: the left mouse button, the first finger, or else a key pointer.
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
  /// Whether a held key (Space or a letter) is down, and whether it came up in this frame.
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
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
  /// A key that is held rather than typed: Space or a letter.
  static void HoldKey(Key key);
  static void ReleaseKey(Key key);
  static void Type(std::string text);
  static void Compose(std::string text);

  static void Accelerate(Vec3 acceleration);
  /// Plays a brisk shake of the device into the accelerometer over the next kShakeFrames
  /// frames, for a desktop's shake key; the last reading returns afterwards.
  static void Shake();
  static constexpr int kShakeFrames = 16;
};

}  // namespace engine
