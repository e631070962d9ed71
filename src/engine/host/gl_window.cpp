#include "engine/host/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/host/window_background.h"

namespace engine {
namespace {

/// Without a display SDL falls back to a driver that shows nothing.
bool VideoDriverShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void AskForGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Frames are drawn into textures of their own and copied to the window as colour alone, so a
  // depth buffer of the window's size would be held for nothing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, Color background) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || VideoDriverShowsNothing()) {
    Fail(
        "There is no display to open a window on. Start the game from a desktop, or pass "
        "--headless --play FILE.");
  }

  AskForGlEs3();
  // Shown once its fill is set, so that it appears in `background` and not in what lay under it.
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, flags);
  if (window_) {
    SetWindowBackground(window_, background);
    SDL_ShowWindow(window_);
    context_ = SDL_GL_CreateContext(window_);
  }
  if (!context_) {
    Fail(
        fmt::format("OpenGL ES 3 is not available ({}). Install libegl-mesa0, libgles2 and "
                    "libgl1-mesa-dri, or your graphics card's driver.",
                    SDL_GetError()));
  }
}

GlWindow::~GlWindow() { Close(); }

glm::ivec2 GlWindow::size() const {
  glm::ivec2 result;
  SDL_GetWindowSize(window_, &result.x, &result.y);
  return result;
}

glm::ivec2 GlWindow::pixelSize() const {
  glm::ivec2 result;
  SDL_GL_GetDrawableSize(window_, &result.x, &result.y);
  return result;
}

void GlWindow::Fill(Color color, const Rect& area) {
  const glm::ivec2 pixels = pixelSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, pixels.x, pixels.y);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const glm::ivec2 min = glm::round(area.min());
  const glm::ivec2 size = glm::round(area.size());
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  SDL_GL_SwapWindow(window_);
}

void GlWindow::Fail(const std::string& message) {
  Close();
  throw std::runtime_error(message);
}

void GlWindow::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
