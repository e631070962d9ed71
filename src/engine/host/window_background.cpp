/*
 * Sets the fill of an X11 window by turning a colour into a pixel value for the window's visual.
 */
#include "engine/host/window_background.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
/// `channel`, from 0 to 1, in the bits of `mask`.
unsigned long InMask(float channel, unsigned long mask) {
  // With the mask 0xFF00 the shift is 8 and the largest value 255, so 0.5 becomes 127.5 + 0.5 =
  // 128, placed as 0x8000. The mask must not be 0.
  const int shift = std::countr_zero(mask);
  const unsigned long largest = mask >> shift;
  return static_cast<unsigned long>(std::clamp(channel, 0.F, 1.F) * largest + 0.5F) << shift;
}

void SetX11Background(Display* display, Window window, Color color) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return;
  const Visual* visual = attributes.visual;
  // A palette's pixel is an index, which would name some other colour.
  if (visual->red_mask == 0 || visual->green_mask == 0 || visual->blue_mask == 0) return;
  XSetWindowBackground(display, window,
                       InMask(color.r, visual->red_mask) | InMask(color.g, visual->green_mask) |
                           InMask(color.b, visual->blue_mask));
  // Xlib holds requests back in a buffer; this sends them now.
  XFlush(display);
}
#endif

}  // namespace

void SetWindowBackground([[maybe_unused]] SDL_Window* window, [[maybe_unused]] Color color) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL reads the version to know the layout of the struct, and the query fails without it.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    SetX11Background(info.info.x11.display, info.info.x11.window, color);
  }
#endif
}

}  // namespace engine
