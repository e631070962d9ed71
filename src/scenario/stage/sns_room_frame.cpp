/*
 * Titles the chat room's frame and runs its back button, which starts hidden; a press plays the
 * cancel sound, is kept for IsBackPressed and hides the button again.
 */
#include "scenario/stage/sns_room_frame.h"

#include "chat_phone/chat/room/room.h"
#include "content/sound/se_player.h"

namespace TAVRO::Adv {

COMPONENT(Adv::SnsRoomFrame)

void SnsRoomFrame::Awake() {
  SetButtonListener(buttonBack, {this, [this] {
                                   Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
                                   bBack = true;
                                   SetActive(buttonBack, false);
                                 }});
  SetActive(buttonBack, false);
}

void SnsRoomFrame::SetTitle(std::string title) { SetText(textTitle, std::move(title)); }

void SnsRoomFrame::ShowBack() {
  // Forgets an earlier press, so that the same frame can wait for a new one.
  bBack = false;
  SetActive(buttonBack, true);
}

}  // namespace TAVRO::Adv
