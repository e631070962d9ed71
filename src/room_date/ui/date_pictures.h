// The built-in pictures the date screens show by number or name. Each is null when the build has
// none, and a screen then keeps the picture it had: an id of 0 or past the last character shows
// nothing new rather than reading outside a list.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/render/texture.h"

namespace TAVRO::RoomDate::DatePictures {

Ref<Texture> CharaIcon(int charaId);
Ref<Texture> Stamp(const std::string& stampName);
Ref<Texture> BoothBg(const std::string& bgId);
Ref<Texture> MemoryBg(const std::string& name);

}  // namespace TAVRO::RoomDate::DatePictures
