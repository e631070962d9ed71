/*
 * Binds one call record to a list row: the title is looked up by the record's id, is_get picks the
 * locked or unlocked look, and a tap hands the same record to OnSelect.
 */
#include "chat_phone/phone/call_list/call_list_item.h"

#include "content/sound/se_player.h"
#include "net/response_cache.h"

namespace TAVRO::Phone::CallList {
namespace {

/// The title of a call that can be played but has not been heard.
constexpr Color kUnheardTitle{248 / 255.f, 134 / 255.f, 1, 1};

}  // namespace

COMPONENT(Phone::CallList::CallListItem)

void CallListItem::Init(Shared<Network::Response::Phone::List::Phone> row) {
  data = std::move(row);
  if (const auto master = Network::ResponseCache::Tables().GetPhoneByCollectionId(data->id)) {
    SetText(textTitle, master->title);
  }
  isUnlock = data->is_get != 0;
  goUnlock->SetActive(isUnlock);
  goLock->SetActive(!isUnlock);
  if (isUnlock && data->is_clear == 0) SetColor(textTitle, kUnheardTitle);
  SetButtonListener(button, {this, [this] {
                               Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                               // Locked rows are not filtered out, so a receiver also gets records
                               // whose is_get is 0.
                               if (OnSelect) OnSelect(data);
                             }});
}

}  // namespace TAVRO::Phone::CallList
