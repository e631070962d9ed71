#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/host/gl_window.h"

// Last: X11's headers define `None` and `Bool`, which the headers above use.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {

using engine::Color;
using engine::GlWindow;

/// The pixel the window system holds at the middle of `window`, as 0xRRGGBB.
unsigned long MiddlePixel(const GlWindow& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window.handle(), &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  const glm::ivec2 size = window.size();
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, size.x / 2, size.y / 2, 1,
                            1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

// The graphics driver takes the longest part of the start to load, and a window shown without a
// fill of its own shows black, or what lay under it, all that while.
TEST(WindowBackgroundTest, ANewWindowShowsItsColourBeforeAnythingIsDrawnIntoIt) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP()
      << "The display's own libraries keep memory to the end, which the leak check blames.";
#endif
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display; ./test gives it one.";
  const GlWindow window("Tavro", {320, 180}, Color::FromBytes(0x17, 0x13, 0x2B));
  EXPECT_EQ(MiddlePixel(window), 0x17132BUL);
}

}  // namespace
