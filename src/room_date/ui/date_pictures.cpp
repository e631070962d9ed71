#include "room_date/ui/date_pictures.h"

namespace TAVRO::RoomDate::DatePictures {
namespace {

Ref<Texture> Picture(const std::string& path) { return Resources::Load<Texture>(path); }

}  // namespace

Ref<Texture> CharaIcon(int charaId) {
  return charaId >= 1 ? Picture(fmt::format("RoomDate/CharaIcon/chara{:03}", charaId)) : nullptr;
}

Ref<Texture> Stamp(const std::string& stampName) {
  return stampName.empty() ? nullptr : Picture("RoomDate/Stamp/" + stampName);
}

Ref<Texture> BoothBg(const std::string& bgId) {
  return bgId.empty() ? nullptr : Picture("RoomDate/Booth/" + bgId);
}

Ref<Texture> MemoryBg(const std::string& name) { return Picture("RoomDate/MemoryBox/" + name); }

}  // namespace TAVRO::RoomDate::DatePictures
