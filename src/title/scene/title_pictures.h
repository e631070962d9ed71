#pragma once

#include "engine/base/math.h"

namespace TAVRO::SceneTitle {

/// Starts decoding the pictures that the title's first frame shows (Texture::Prefetch), for the
/// start of the game, while its window is being made.
void PrefetchTitlePictures();

/// The colour of the title's sky at its top and behind it, which a window shows until the title's
/// first frame is drawn.
engine::Color TitleSkyColor();

}  // namespace TAVRO::SceneTitle
