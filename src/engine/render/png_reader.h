// The PNG files that the game's pictures all are, read quickly.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

/// Reads a PNG of 8-bit RGB or RGBA, not interlaced, without a transparent colour: every picture
/// the pack tool writes. Its data is inflated by libdeflate, and a 1200x640 banner reads in about
/// 4 ms where stb's decoder took 7 to 8; decoding the banners was most of what opening the gacha
/// or the shop waited for.
///
/// Nothing for any other file, damaged ones included: the caller hands those to the general
/// decoder, whose verdict then holds, so a picture reads the same either way.
std::optional<Bitmap> ReadPlainPng(std::string_view bytes, int longestSide);

}  // namespace engine
