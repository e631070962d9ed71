#pragma once

#include <cmath>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

/// How much fine detail a part of the screen shows: the mean step in brightness between
/// neighbouring pixels over the spread of brightness there. Dimming the part scales both alike, so
/// only a blur lowers it. The rectangle is in screen pixels, from the top left.
inline float Sharpness(Rect area) {
  const engine::Bitmap screen = engine::Renderer::Capture();
  const auto brightness = [&](int x, int y) {
    const Color pixel = screen.GetPixel(x, y);
    return 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
  };
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  const int right = static_cast<int>(area.x + area.width) - 1;
  const int bottom = static_cast<int>(area.y + area.height) - 1;
  double steps = 0, sum = 0, squares = 0;
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const float here = brightness(x, y);
      steps += std::abs(brightness(x + 1, y) - here) + std::abs(brightness(x, y + 1) - here);
      sum += here;
      squares += here * here;
      ++count;
    }
  }
  const double mean = sum / count;
  const double spread = std::sqrt(std::max(squares / count - mean * mean, 1e-12));
  return static_cast<float>(steps / count / spread);
}
