/*
 * Finds pictures either by building a resource path from a number or name, or by choosing from
 * lists the caller passes in.
 */
#include "room_date/ui/date_pictures.h"

#include "data/save/save_data.h"

namespace TAVRO::RoomDate::DatePictures {
namespace {

Ref<Texture> Picture(const std::string& path) { return Resources::Load<Texture>(path); }

}  // namespace

Ref<Texture> CharaIcon(int charaId) {
  // The number is padded to three digits: 7 loads RoomDate/CharaIcon/chara007.
  return charaId >= 1 ? Picture(fmt::format("RoomDate/CharaIcon/chara{:03}", charaId)) : nullptr;
}

Ref<Texture> PictureOf(const std::vector<Ref<Texture>>& pictures, int id) {
  // With three pictures, id 1 gives the first and id 3 the last; 0 and 4 give null.
  const bool listed = id >= 1 && id <= static_cast<int>(pictures.size());
  return listed ? pictures[static_cast<size_t>(id - 1)] : nullptr;
}

Ref<Texture> Stamp(const std::string& stampName) {
  return stampName.empty() ? nullptr : Picture("RoomDate/Stamp/" + stampName);
}

Ref<Texture> BoothBg(const std::string& bgId) {
  return bgId.empty() ? nullptr : Picture("RoomDate/Booth/" + bgId);
}

Ref<Texture> MemoryBg(const std::string& name) { return Picture("RoomDate/MemoryBox/" + name); }

const std::vector<Ref<Texture>>& NamePlates(const std::vector<Ref<Texture>>& plates,
                                            const std::vector<Ref<Texture>>& japanesePlates) {
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  // What comes back is a reference to one of the two arguments, so the caller's lists must outlive
  // its use.
  return japanese && !japanesePlates.empty() ? japanesePlates : plates;
}

}  // namespace TAVRO::RoomDate::DatePictures
