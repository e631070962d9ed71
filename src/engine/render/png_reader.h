#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

/// Reads the kind of PNG file that every picture of the game is: 8 bits a channel, RGB or RGBA,
/// not interlaced, with no transparent colour. Nothing for any other file, damaged or not, which
/// the general decoder is left to read or refuse. The result is four bytes a pixel, as the general
/// decoder gives.
///
/// It inflates with libdeflate and undoes the row filters in the buffer it inflated into. The
/// general decoder took about 6 ms of a worker for each of the gacha's and the shop's 1200x640
/// banners, and an app's opening waited for them one after another; this takes about half.
std::optional<Bitmap> ReadPlainPng(std::string_view bytes);

}  // namespace engine
