/*
 * Fills one row from a master call and its heard state, and reports a tap with the row itself, so
 * that the receiver can read Call() or use SetHeard on it.
 */
#include "chat_phone/phone/call_row.h"

#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "net/response_cache.h"

namespace TAVRO::Phone {

COMPONENT(Phone::CallRow)

void CallRow::Init(Shared<Network::Response::MasterPhone::List> master, bool bHeard) {
  call = std::move(master);
  // Without a character entry the name and icon stay untouched, while the title, heard mark and
  // button are still set.
  if (const auto character = Network::ResponseCache::GetMasterCharacterFromId(call->character_id)) {
    SetText(textName, character->title);
    GeneralImageManager::Load(character->SnsIconPath(), icon);
  }
  SetText(textTitle, call->title);
  SetHeard(bHeard);
  SetButtonListener(button, {this, [this] {
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               if (OnSelect) OnSelect(this);
                             }});
}

void CallRow::SetHeard(bool bHeard) { goHeard->SetActive(bHeard); }

}  // namespace TAVRO::Phone
