#pragma once

#include <vector>

#include "card_story/order/card_order.h"
#include "card_story/top/card_view.h"
#include "core/behaviour/behaviour_base.h"

namespace TAVRO::SceneCardStory::Top {

/// One row of card tiles in the layout of its kind: a big tile on the left or the right beside six
/// small ones, or five small ones.
class CardGroup : public BehaviourBase {
 public:
  void SetItems(const CardOrder::Group& shown);
  void SetSelect(Action<Shared<Data::CardData>> action);
  /// The upper-left tile, which the first-run lesson points at; none before a group is set.
  Ref<Transform> GetLeftUpRt() const;
  Vec2 Size() const;

 private:
  std::vector<Ref<CardView>> cards;
  std::optional<CardOrder::Group> group;
  FIELDS(CardGroup, cards)
};

}  // namespace TAVRO::SceneCardStory::Top
