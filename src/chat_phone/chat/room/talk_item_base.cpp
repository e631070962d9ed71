#include "chat_phone/chat/room/talk_item_base.h"

namespace TAVRO::Chat::Room {

namespace {

/// Frames in which a new entry lays itself out: a bubble takes three.
constexpr int kSettleFrames = 4;

}  // namespace

COMPONENT(Chat::Room::TalkItemBase)

void TalkItemBase::SetReaded(const std::vector<int>& /*charaIds*/) {}

void TalkItemBase::SetReaded(int /*charaId*/) {}

void TalkItemBase::SetCulled(bool culled) {
  if (culled == bCulled || (culled && shownFrames < kSettleFrames)) return;
  bCulled = culled;
  gameObject()->SetActive(!culled);
}

void TalkItemBase::MeasureShown() {
  if (bCulled) return;
  shownHeight = transform()->rect().height;
  ++shownFrames;
}

}  // namespace TAVRO::Chat::Room
