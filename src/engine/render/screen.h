#pragma once

#include "engine/base/math.h"
#include "engine/reflect/enum.h"

namespace engine {

ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4,
     AutoRotation = 5)

/// The surface that the game draws on. Screen points are in its pixels, from the bottom-left
/// corner. It fills the window, except that a portrait screen stands in the middle of a wide one.
class Screen {
 public:
  static int width();
  static int height();
  static Vec2 size();
  /// The size at resolution scale 1.
  static Vec2 nativeSize();
  static float dpi();

  /// The part that no notch or system bar covers.
  static Rect safeArea();
  /// Left, bottom, right and top, in native pixels.
  static void SetSafeInsets(Vec4 insets);

  /// Below 1, fewer pixels are drawn and then stretched over the window.
  static float resolutionScale();
  static void SetResolutionScale(float scale);
  /// Picks the resolution scale that fits this size. The aspect always stays the window's.
  static void SetResolution(int width, int height);

  /// Never AutoRotation: a window does not turn by itself, so setting that changes nothing.
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static bool isPortrait();

  /// Always positive; setting zero or less restores the default of 60.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static bool neverSleep();
  static void SetNeverSleep(bool value);

  /// For the host. The window is 1920x1080 until it says otherwise.
  static Vec2 windowSize();
  static void SetWindowSize(int pixelWidth, int pixelHeight);
  /// Where the screen is shown, in window pixels.
  static Rect rectInWindow();
  /// Turns a window pixel, counted from the top-left corner, into a screen point.
  static Vec2 FromWindow(Vec2 pixel);
};

}  // namespace engine
