/*
 * Keeps the window size and the display settings in one global state, and works out sizes and
 * areas from it on each call. The window gives the native size, which portrait may narrow, and the
 * resolution scale turns that into the size drawn. Nothing derived is cached, so the next query
 * sees a change.
 */
#include "engine/render/screen.h"

#include "engine/base/global.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr float kDesktopDpi = 96;
constexpr float kPortraitAspect = 9.0f / 16;
constexpr float kLeastResolutionScale = 0.1f;

struct ScreenState {
  Vec2 window{1920, 1080};
  Vec4 safeInsets{0};
  float resolutionScale = 1;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int targetFrameRate = kDefaultFrameRate;
  bool neverSleep = false;
};

ScreenState& TheScreen() { return Global<ScreenState>(); }

}  // namespace

int Screen::width() { return static_cast<int>(size().x); }
int Screen::height() { return static_cast<int>(size().y); }
// Rounded so that width() and height() lose nothing when cut to int, and at least 1 each way at a
// small scale.
Vec2 Screen::size() { return glm::max(glm::round(nativeSize() * resolutionScale()), 1.0f); }
float Screen::dpi() { return kDesktopDpi; }

Vec2 Screen::nativeSize() {
  const Vec2 window = windowSize();
  if (!isPortrait() || window.x <= window.y) return window;
  // A 1920x1080 window gives ceil(607.5) = 608 by 1080.
  return {std::ceil(window.y * kPortraitAspect), window.y};
}

Rect Screen::safeArea() {
  const Vec4 insets = TheScreen().safeInsets * resolutionScale();
  return Rect::FromCorners({insets.x, insets.y}, size() - Vec2(insets.z, insets.w));
}

void Screen::SetSafeInsets(Vec4 insets) { TheScreen().safeInsets = insets; }

float Screen::resolutionScale() { return TheScreen().resolutionScale; }

void Screen::SetResolutionScale(float scale) {
  TheScreen().resolutionScale = std::clamp(scale, kLeastResolutionScale, 1.0f);
}

void Screen::SetResolution(int width, int height) {
  const Vec2 native = nativeSize();
  // The longer sides are compared, so 1280x720 and 720x1280 both give 2/3 in a landscape 1920x1080
  // window.
  SetResolutionScale(static_cast<float>(std::max(width, height)) / std::max(native.x, native.y));
}

ScreenOrientation Screen::orientation() { return TheScreen().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  if (orientation != ScreenOrientation::AutoRotation) TheScreen().orientation = orientation;
}

bool Screen::isPortrait() {
  const ScreenOrientation now = orientation();
  return now == ScreenOrientation::Portrait || now == ScreenOrientation::PortraitUpsideDown;
}

int Screen::targetFrameRate() { return TheScreen().targetFrameRate; }

void Screen::SetTargetFrameRate(int framesPerSecond) {
  TheScreen().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

bool Screen::neverSleep() { return TheScreen().neverSleep; }
void Screen::SetNeverSleep(bool value) { TheScreen().neverSleep = value; }

Vec2 Screen::windowSize() { return TheScreen().window; }

void Screen::SetWindowSize(int pixelWidth, int pixelHeight) {
  // At least 1, since SetResolution and FromWindow divide by sizes that come from this.
  TheScreen().window = Vec2(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
}

Rect Screen::rectInWindow() {
  const Vec2 corner = glm::floor((windowSize() - nativeSize()) / 2.0f);
  return Rect::FromCorners(corner, corner + nativeSize());
}

Vec2 Screen::FromWindow(Vec2 pixel) {
  const Rect shown = rectInWindow();
  // Flips y, which the window counts from the top. With a 608x1080 screen centred in a 1920x1080
  // window at scale 1, pixel (960, 0) gives (304, 1080); a pixel beside the screen gives a point
  // outside it.
  return (Vec2(pixel.x, windowSize().y - pixel.y) - shown.min()) * size() / shown.size();
}

}  // namespace engine
