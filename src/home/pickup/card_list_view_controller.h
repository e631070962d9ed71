#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"
#include "home/pickup/card_data.h"
#include "ui_common/tabs/swipe_scroll_rect.h"

namespace TAVRO::Modal::Pickup {

/// One thumbnail of the showcase's card list; switching its toggle on picks its card.
class CardListItem : public UIBase {
 public:
  void Init(Shared<ICardData> cardData);
  void OnValueChanged(bool isOn);

  const Shared<ICardData>& CardData() const { return cardData; }
  const Ref<engine::Toggle>& Toggle() const { return toggle; }

  Action<Ref<CardListItem>> OnSelect;

 private:
  Shared<ICardData> cardData;
  Ref<engine::Toggle> toggle;
  Ref<RawImage> imageCardS;
  bool bListening = false;
  FIELDS(CardListItem, toggle, imageCardS)
};

/// The horizontal list of featured cards, one of them chosen. The page buttons and a sideways
/// swipe choose the next or previous card, wrapping round at either end, and the list scrolls so
/// that the chosen thumbnail is seen whole.
class CardListViewController : public UIBase {
 public:
  /// The seconds the list takes to bring a chosen thumbnail into view.
  static constexpr float kRepositionSeconds = 0.25f;
  /// The margin kept at either edge without a layout group.
  static constexpr float kDefaultEdgeOffset = 10;

  void Init(const std::vector<Shared<ICardData>>& cardDatas);
  void RemoveAll();
  /// Moves the choice by `dir` items.
  void OnPage(int dir);
  void RepositionScrollView(const Ref<CardListItem>& item);

  const std::vector<Ref<CardListItem>>& Cards() const { return cards; }

  Action<Shared<ICardData>> OnSelect;

 protected:
  void Awake() override;

 private:
  void OnItemSelected(Ref<CardListItem> item);
  void OnBeginDrag(const PointerEventData& eventData);
  void OnDrag(const PointerEventData& eventData);
  void OnEndDrag(const PointerEventData& eventData);

  Ref<CardListItem> listItemPrefab;
  OptionalRef<engine::EventTrigger> swipeEventTrigger;
  Ref<engine::ScrollRect> scrollRect;
  OptionalRef<engine::HorizontalLayoutGroup> layoutGroup;
  OptionalRef<engine::Button> buttonPageL;
  OptionalRef<engine::Button> buttonPageR;
  std::vector<Ref<CardListItem>> cards;
  Common::SwipeScrollRect::SwipeDir swipeDir = Common::SwipeScrollRect::SwipeDir::None;
  FIELDS(CardListViewController, listItemPrefab, swipeEventTrigger, scrollRect, layoutGroup,
         buttonPageL, buttonPageR)
};

}  // namespace TAVRO::Modal::Pickup
