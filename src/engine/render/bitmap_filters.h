#pragma once

#include "engine/render/bitmap.h"

namespace engine {

/// Averages each `factor` by `factor` block of a four-byte picture into one pixel; a block cut by
/// the right or bottom edge averages what it holds. A factor below 2 gives a copy.
Bitmap Downsample(const Bitmap& picture, int factor);

/// Blurs a four-byte picture in place by `passes` box filters of `radius` pixels, across and then
/// down; three passes come close to a Gaussian. Pixels beyond the edge repeat the edge.
void BoxBlur(Bitmap& picture, int radius, int passes);

}  // namespace engine
