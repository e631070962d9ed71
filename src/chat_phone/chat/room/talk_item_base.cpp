#include "chat_phone/chat/room/talk_item_base.h"

namespace TAVRO::Chat::Room {

COMPONENT(Chat::Room::TalkItemBase)

void TalkItemBase::SetReaded(const std::vector<int>& /*charaIds*/) {}

void TalkItemBase::SetReaded(int /*charaId*/) {}

}  // namespace TAVRO::Chat::Room
