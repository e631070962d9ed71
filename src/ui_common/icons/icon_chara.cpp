/*
 * Puts a small face on one of four picture slots, chosen by collection type. SetChara clears the
 * slots, then loads the character's own face or falls back to SetOther; SetGroupChat goes straight
 * to the chat slot. The shared "other" and group faces both pass through LoadGeneral, which
 * switches the slot on only when the picture has come.
 */
#include "ui_common/icons/icon_chara.h"

#include "content/images/general_image_manager.h"
#include "net/response_cache.h"
#include "ui_common/items/icon_loaders.h"
#include "ui_common/loading/load_tag_generator.h"

namespace TAVRO {
namespace {

using Network::CollectionType;

constexpr const char* kOtherFacePath = "LittleCharaIcon/icon_chara_little_other";
constexpr const char* kGroupFacePath = "LittleCharaIcon/icon_chara_little_group";

// The master data are asked anew at each call, so a character that got the "other" face before
// they were loaded can get its own on a later call.
bool HasOwnFace(int charaId) {
  const auto character = Network::ResponseCache::GetMasterCharacterFromId(charaId);
  return character && (character->type == ToInt(Network::CharacterType::Main) ||
                       character->type == ToInt(Network::CharacterType::Sub));
}

}  // namespace

COMPONENT(IconChara)

Ref<RawImage> IconChara::SlotOf(CollectionType type) const {
  switch (type) {
    case CollectionType::Phone:
      return PhoneIcon;
    case CollectionType::Chat:
      return ChatIcon;
    case CollectionType::Voice:
      return VoiceIcon;
    case CollectionType::Still:
      return StillIcon;
    default:
      return nullptr;
  }
}

// The mark is switched on because an earlier kind without a slot may have hidden it. The slots are
// cleared so that a reused mark does not show its previous face next to the new one.
void IconChara::ShowOnlyMark() {
  SetActive(gameObject(), true);
  for (const Ref<RawImage>& slot : {VoiceIcon, PhoneIcon, ChatIcon, StillIcon})
    SetActive(slot, false);
}

void IconChara::SetChara(CollectionType type, int charaId) {
  // This check has to precede ShowOnlyMark, which would already take away the face on show.
  if (charaId == 0) return;
  ShowOnlyMark();
  if (!HasOwnFace(charaId)) {
    SetOther(type);
    return;
  }
  const Ref<RawImage> slot = SlotOf(type);
  if (!slot) {
    SetActive(gameObject(), false);
    return;
  }
  Relation::CharaIconLoader::LoadLittleIcon(slot, charaId);
}

void IconChara::SetOther(CollectionType type) {
  const Ref<RawImage> slot = SlotOf(type);
  if (!slot) {
    SetActive(gameObject(), false);
    return;
  }
  LoadGeneral(kOtherFacePath, slot);
}

void IconChara::SetGroupChat() {
  ShowOnlyMark();
  LoadGeneral(kGroupFacePath, ChatIcon);
}

// A face that cannot be had leaves the slot as it was.
void IconChara::LoadGeneral(const char* path, Ref<RawImage> slot) {
  OrbisUtil::GeneralImageManager::Load(path,
                                       {this,
                                        [slot](Ref<Texture> texture) {
                                          if (!texture) return;
                                          // The texture goes in before the slot is switched on, so
                                          // the slot does not appear blank or with an older face.
                                          SetTexture(slot, texture);
                                          SetActive(slot, true);
                                        }},
                                       OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                       Common::LoadTagGenerator::TagNameHome, true);
}

}  // namespace TAVRO
