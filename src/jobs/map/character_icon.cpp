/*
 * Applies the character id to the face image and the working flag to the marks and the clip; a
 * change of face restarts a playing clip.
 */
#include "jobs/map/character_icon.h"

#include "content/images/general_image_manager.h"

namespace TAVRO::SceneJOBS::UI::ShopMark {

COMPONENT(CharacterIcon)

void CharacterIcon::Initialize(int chara_id, bool is_working) {
  charaID = chara_id;
  LoadIcon();
  SetIsWorking(is_working);
}

void CharacterIcon::SetIsWorking(bool value) {
  isWorking = value;
  SetActive(iconAse01, value);
  SetActive(iconAse02, value);
  if (!anim) return;
  if (anim->isPlaying()) anim->Stop();
  anim->Play(value ? "Chara_Jobs_Working" : "Chara_Jobs_Working_Finish");
}

void CharacterIcon::SetCharaID(int value) {
  charaID = value;
  LoadIcon();
}

void CharacterIcon::LoadIcon() {
  // Id 0 stands for no character and hides the animated object.
  if (anim) SetActive(anim->gameObject(), charaID != 0);
  if (charaID == 0) return;
  if (iconCharaLittle) {
    OrbisUtil::GeneralImageManager::Load(
        fmt::format("LittleCharaIcon/icon_chara_little_ch{:03}", charaID), iconCharaLittle);
  }
  // During Initialize this still uses the old flag; the SetIsWorking call that follows applies the
  // new one.
  if (anim && anim->isPlaying()) SetIsWorking(isWorking);
}

}  // namespace TAVRO::SceneJOBS::UI::ShopMark
