#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace engine {

/// SDL's video system with one window and its current GL ES 3 context.
class GlWindow {
 public:
  /// Throws, saying what to do, when there is no display or no driver. The window system shows
  /// `background` where the window has not been drawn into yet.
  GlWindow(const std::string& title, glm::ivec2 size, Color background);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  /// In the units of mouse events, which are larger than pixels on a dense display.
  glm::ivec2 size() const;
  glm::ivec2 pixelSize() const;

  /// Shows `color` over `area`, in pixels from the bottom-left corner, and black around it: a
  /// picture that needs no drawing of the game's.
  void Fill(Color color, const Rect& area);

 private:
  [[noreturn]] void Fail(const std::string& message);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
