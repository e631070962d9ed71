#pragma once

#include <cstddef>

#include "core/prelude.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"

/// Builds the frame the screen would show now, as for drawing but without the GL driver, and adds
/// up `count` of each pass that goes to the screen.
template <class Count>
size_t SumOverScreenPasses(Count count) {
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses frame;
  builder.Build(*screen, frame);
  size_t sum = 0;
  for (const Pass& pass : frame.toScreen()) sum += count(pass);
  return sum;
}
