/*
 * Fills in the read label of an entry and switches it and its reader count on and off.
 */
#include "chat_phone/chat/room/read_mark.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Chat::Room {

COMPONENT(Chat::Room::ReadMark)

void ReadMark::Awake() { SetText(textRead, Localize::LocalizeManager::Get("CHAT_READ")); }

void ReadMark::SetShown(bool shown) {
  textRead->gameObject()->SetActive(shown);
  // Showing the label again leaves the count hidden until SetNum runs.
  if (!shown) textReadNum->gameObject()->SetActive(false);
}

void ReadMark::SetNum(int count) {
  textReadNum->gameObject()->SetActive(count > 0);
  if (count > 0) SetText(textReadNum, Format("{0:#,0}", count));
}

}  // namespace TAVRO::Chat::Room
