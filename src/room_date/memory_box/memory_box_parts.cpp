/*
 * Fills the memory box's two repeated widgets, a tab and a date's bar, from records and cached
 * master data. Each Init clears the earlier listeners before adding its own, so a press runs only
 * the latest action. A tab reports its character id as it turns on; a bar runs the replay action
 * it was handed, unless the date is locked.
 */
#include "room_date/memory_box/memory_box_parts.h"

#include "content/localize/localize_manager.h"
#include "data/characters/character_manager.h"
#include "net/response_cache.h"
#include "room_date/ui/date_pictures.h"

namespace TAVRO::RoomDate::MemoryBox {
namespace {

constexpr int kVideoKind = 3;
constexpr int kPresentKind = 2;
// A location id, unlike the two kinds above, which are compared with room_date_type.
constexpr int kPresentRoom = 2;

}  // namespace

// Only id 0 together with the present kind is replaced, giving 2: a present date with location 5
// keeps 5, and another kind with 0 keeps 0.
int LocationIdOf(const Records::MasterRoom& room) {
  return room.room_date_location_id == 0 && room.room_date_type == kPresentKind
             ? kPresentRoom
             : room.room_date_location_id;
}

COMPONENT(RoomDate::MemoryBox::RoomDateMemoryBoxToggleUI)
COMPONENT(RoomDate::MemoryBox::RoomDateMemoryBoxBarUI)

void RoomDateMemoryBoxToggleUI::Init(int id, bool isNotice, Action<int> select) {
  charaId = id;
  if (id >= 1) {
    const auto chara = TAVRO::Data::CharacterManager::GetById(id);
    SetText(label, chara && chara->MasterCharacter() ? chara->MasterCharacter()->title : "");
  } else {
    // The all-characters tab is made from the characters' template: its label is given here.
    SetText(label, Localize::LocalizeManager::Get("ROOMDATE_MEMORY_TAB_ALL"));
  }
  toggle->onValueChanged.RemoveAllListeners();
  // Set without notifying, and before the listener is added, so building the tabs does not call
  // select. Ids below 1 start on, the rest off.
  toggle->SetIsOnWithoutNotify(id < 1);
  ShowOn(id < 1, true);
  toggle->onValueChanged.AddListener({this, [this, select](bool on) {
                                        // Runs on both changes: a tab going dark only animates,
                                        // and select is called just for the one turning on.
                                        ShowOn(on, false);
                                        if (on && select) select(charaId);
                                      }});
  SetActive(noticeBadge, isNotice);
}

void RoomDateMemoryBoxToggleUI::ShowOn(bool on, bool bImmediate) {
  if (!anim) return;
  if (on) {
    anim->In(nullptr, bImmediate);
  } else {
    anim->Out(nullptr, bImmediate);
  }
}

void RoomDateMemoryBoxBarUI::Init(const Records::MasterRoom& roomDate, bool isLock,
                                  Action<> SceneChange, bool isNotice) {
  const auto collection = Network::ResponseCache::GetMasterCollection(roomDate.collection_id);
  SetText(title, collection ? collection->title : "");
  if (const auto location = Records::Location(LocationIdOf(roomDate))) {
    const std::string& code = location->room_date_location_code;
    // Code "2" gives icon_bg_home_02. A picture that is not found leaves the icon as it was.
    const std::string name = "icon_bg_home_" + (code.size() == 1 ? "0" + code : code);
    if (const Ref<Texture> bg = DatePictures::MemoryBg(name)) SetTexture(bgIcon, bg);
  }
  const std::vector<int> ids = Records::CharactersOf(roomDate);
  const bool isVideo = roomDate.room_date_type == kVideoKind;
  const bool isGroupVideo = isVideo && ids.size() > 1;
  SetActive(markGroupVideo, isGroupVideo);
  if (groupIcon) SetActive(groupIcon->gameObject(), isGroupVideo);
  if (isGroupVideo) {
    if (const Ref<Texture> icon = DatePictures::PictureOf(iconCharaTex, ids.front()))
      SetTexture(groupIcon, icon);
  }
  for (size_t i = 0; i < charaIcons.size(); ++i) {
    // A room date fills one icon per character as far as the icons go, a call with one character
    // only the first, and a group call none, as it has groupIcon instead.
    const bool shown = !isGroupVideo && i < ids.size() && (i == 0 || !isVideo);
    SetActive(charaIcons[i]->gameObject(), shown);
    if (shown) {
      if (const Ref<Texture> icon = DatePictures::PictureOf(iconCharaTex, ids[i]))
        SetTexture(charaIcons[i], icon);
    }
  }
  SetActive(markVideo, isVideo);
  SetActive(markAccident, roomDate.is_accident == 1);
  SetActive(markItem, roomDate.room_date_type == kPresentKind);
  SetActive(lockObj, isLock);
  SetActive(noticeBadge, isNotice);
  SetActive(markNozoki, roomDate.is_peeping == 1);
  btn->onClick.RemoveAllListeners();
  if (!isLock) btn->onClick.AddListener(std::move(SceneChange));
}

}  // namespace TAVRO::RoomDate::MemoryBox
