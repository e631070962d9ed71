/*
 * Shows the named stamp for as long as the bubble's clip plays, then hides the bubble; if no clip
 * starts, it is hidden again within the same call.
 */
#include "room_date/video/stamp_hukidasi_ui.h"

#include "room_date/ui/date_pictures.h"

namespace TAVRO::RoomDate {

COMPONENT(RoomDate::RoomDateVideoStampHukidasiUI)

Step RoomDateVideoStampHukidasiUI::Open(std::string stampName) {
  const Ref<RoomDateVideoStampHukidasiUI> self = this;
  gameObject()->SetActive(true);
  if (const Ref<Texture> texture = DatePictures::Stamp(stampName)) SetTexture(stampIcon, texture);
  if (anim && anim->Play("Stamp_Hukidasi")) {
    while (self && anim && anim->IsPlaying("Stamp_Hukidasi")) co_await NextFrame();
  }
  if (self) gameObject()->SetActive(false);
}

}  // namespace TAVRO::RoomDate
