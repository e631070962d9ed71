// The built-in pictures the date screens show by number or name. Each is null when the build has
// none, and a screen then keeps the picture it had: an id of 0 or past the last character shows
// nothing new rather than reading outside a list.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/render/texture.h"

namespace TAVRO::RoomDate::DatePictures {

Ref<Texture> CharaIcon(int charaId);
/// The picture of character `id` in a list by id minus 1; none past either end.
Ref<Texture> PictureOf(const std::vector<Ref<Texture>>& pictures, int id);
Ref<Texture> Stamp(const std::string& stampName);
Ref<Texture> BoothBg(const std::string& bgId);
Ref<Texture> MemoryBg(const std::string& name);

/// The name plates of the player's language: those in Japanese script for a player who reads
/// Japanese, when the layout has them, else the others. One plate in both scripts showed katakana
/// to every player.
const std::vector<Ref<Texture>>& NamePlates(const std::vector<Ref<Texture>>& plates,
                                            const std::vector<Ref<Texture>>& japanesePlates);

}  // namespace TAVRO::RoomDate::DatePictures
