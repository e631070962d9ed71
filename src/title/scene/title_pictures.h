#pragma once

namespace TAVRO::SceneTitle {

/// Starts decoding the pictures that the title's first frame shows (Texture::Prefetch), for the
/// start of the game, while its window is being made.
void PrefetchTitlePictures();

}  // namespace TAVRO::SceneTitle
