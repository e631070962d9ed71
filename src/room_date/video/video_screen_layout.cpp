/*
 * Sets what a tile of the call displays: its part of the picture, name, talk marks, scale button
 * and stamp bubble, and on the group tile the number and icons of the callers it stands for. Clips
 * that take several frames run on the coroutine manager, so the setters return at once.
 */
#include "room_date/video/video_screen_layout.h"

#include "content/localize/localize_manager.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/video/stamp_hukidasi_ui.h"

namespace TAVRO::RoomDate {
namespace {

Step PlayTalkOff(Ref<Animation> icon) {
  icon->Play("Talk_Icon_Off");
  while (icon && icon->IsPlaying("Talk_Icon_Off")) co_await NextFrame();
  if (icon) icon->SetEnabled(false);
}

}  // namespace

COMPONENT(RoomDate::VideoScreenLayout)
COMPONENT(RoomDate::VideoScreenLayoutMulti)

void VideoScreenLayoutMulti::SetIconNum(int num) {
  SetText(charaNumText, Format(Localize::LocalizeManager::Get("ROOMDATE_VIDEO_MORE"), num));
  // The template itself serves as the first icon. A num of 3 adds two copies; a later 2 hides the
  // third and keeps it for reuse.
  if (iconList.empty()) iconList.push_back(iconChara);
  while (static_cast<int>(iconList.size()) < num) {
    iconList.push_back(Instantiate(iconChara, iconChara->transform()->parent()));
  }
  for (size_t i = 0; i < iconList.size(); ++i) {
    iconList[i]->gameObject()->SetActive(static_cast<int>(i) < num);
  }
}

// Fills only icons that exist, so SetIconNum has to come first. A null picture leaves the icon's
// earlier one.
void VideoScreenLayoutMulti::SetIcons(const std::vector<Ref<Texture>>& pictures) {
  for (size_t i = 0; i < pictures.size() && i < iconList.size(); ++i) {
    if (pictures[i]) SetTexture(iconList[i], pictures[i]);
  }
}

void VideoScreenLayout::SetUvRect(Rect rect) {
  if (image) image->uvRect = rect;
}

void VideoScreenLayout::SetName(std::string name) { SetText(nameText, std::move(name)); }

void VideoScreenLayout::TalkSet(bool isOn) {
  SetActive(talkFram, isOn);
  SetActive(talkMark, isOn);
  if (!iconAnim) return;
  if (isOn) {
    iconAnim->SetEnabled(true);
    iconAnim->Play("Talk_Icon");
  } else if (IsIconMode()) {
    RoomDateCoroutineManager::Run(PlayTalkOff(iconAnim));
  } else {
    iconAnim->SetEnabled(false);
  }
}

void VideoScreenLayout::SetIconMode(bool isIconMode) {
  SetActive(iconMode, isIconMode);
  // Leaving icon mode shows the button whatever ScaleIconActive set before; to keep it hidden,
  // call that afterwards.
  if (scalBtn) SetActive(scalBtn->gameObject(), !isIconMode);
}

void VideoScreenLayout::ScaleIconActive(bool isActive) {
  if (scalBtn) SetActive(scalBtn->gameObject(), isActive && !IsIconMode());
}

void VideoScreenLayout::SetScalTex(bool isPlus) {
  if (scalTex.size() < 2) return;
  SetSprite(iconScale, scalTex[isPlus ? 0 : 1]);
}

void VideoScreenLayout::SetStamp(std::string stampName) {
  if (stamp) RoomDateCoroutineManager::Run(stamp->Open(std::move(stampName)));
}

}  // namespace TAVRO::RoomDate
