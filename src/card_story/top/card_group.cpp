#include "card_story/top/card_group.h"

namespace TAVRO::SceneCardStory::Top {

COMPONENT(::TAVRO::SceneCardStory::Top::CardGroup)

void CardGroup::SetItems(const CardOrder::Group& shown) {
  group = shown;
  for (size_t slot = 0; slot < cards.size(); ++slot) {
    const Ref<CardView>& tile = cards[slot];
    if (!tile) continue;
    const bool filled = slot < shown.cards.size() && shown.cards[slot];
    if (filled) {
      tile->Init(shown.cards[slot]);
    } else {
      tile->gameObject()->SetActive(false);
    }
  }
}

void CardGroup::SetSelect(Action<Shared<Data::CardData>> action) {
  for (const Ref<CardView>& tile : cards) {
    if (tile) tile->OnSelect = action;
  }
}

Ref<Transform> CardGroup::GetLeftUpRt() const {
  if (!group) return nullptr;
  // A right-big row has its big tile on the right, and a row of small tiles leaves slot 0 empty:
  // in both the upper left tile is tile 1.
  const size_t slot = group->groupKind == CardOrder::GroupKind::LeftBig ? 0 : 1;
  return slot < cards.size() && cards[slot] ? cards[slot]->transform() : nullptr;
}

Vec2 CardGroup::Size() const { return transform()->rect().size(); }

}  // namespace TAVRO::SceneCardStory::Top
