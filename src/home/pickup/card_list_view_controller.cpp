/*
 * Builds the row of thumbnails and turns taps, page buttons and swipes into one choice. Buttons
 * and swipes both end in OnPage, which switches on the toggle of the neighbouring item and scrolls
 * to it. An item whose toggle goes on reports itself to the controller, which passes the card on
 * to its own OnSelect. Init must run before the list can be paged, as it makes the items and hooks
 * up the buttons.
 */
#include "home/pickup/card_list_view_controller.h"

#include "engine/anim/tween.h"
#include "ui_common/card/card_loader.h"

namespace TAVRO::Modal::Pickup {

using Common::SwipeScrollRect;

COMPONENT(CardListItem)
COMPONENT(CardListViewController)

void CardListItem::Init(Shared<ICardData> data) {
  cardData = std::move(data);
  if (cardData) {
    gameObject()->name = "CardListItem_" + cardData->CardCode();
    Common::Card::CardLoader::LoadCardSTexture(cardData->CardCode(), 0, imageCardS);
  }
  // Init may run again on the same item; the flag keeps the listener from being added twice, which
  // would report each choice twice.
  if (!bListening) {
    AddToggleListener(toggle, {this, &CardListItem::OnValueChanged});
    bListening = true;
  }
}

// Going off is ignored, so a change of choice is reported by the new item alone.
void CardListItem::OnValueChanged(bool isOn) {
  if (isOn && OnSelect) OnSelect(Ref<CardListItem>(this));
}

void CardListViewController::Awake() {
  UIBase::Awake();
  if (!swipeEventTrigger) return;
  swipeEventTrigger->onBeginDrag = {this, &CardListViewController::OnBeginDrag};
  swipeEventTrigger->onDrag = {this, &CardListViewController::OnDrag};
  swipeEventTrigger->onEndDrag = {this, &CardListViewController::OnEndDrag};
}

void CardListViewController::Init(const std::vector<Shared<ICardData>>& cardDatas) {
  RemoveAll();
  if (listItemPrefab && scrollRect->content) {
    for (const auto& cardData : cardDatas) {
      if (!cardData) continue;
      const Ref<CardListItem> item = Instantiate(listItemPrefab, scrollRect->content);
      item->Init(cardData);
      item->OnSelect = {this, &CardListViewController::OnItemSelected};
      item->gameObject()->SetActive(true);
      cards.push_back(item);
    }
  }
  // Starts with the first card chosen: three items are set to on, off, off.
  for (size_t i = 0; i < cards.size(); ++i) SetToggleValue(cards[i]->Toggle(), i == 0);
  SetButtonListener(buttonPageL, {this, [this] { OnPage(-1); }});
  SetButtonListener(buttonPageR, {this, [this] { OnPage(1); }});
}

void CardListViewController::RemoveAll() {
  for (const auto& item : cards) {
    if (item) Destroy(item->gameObject());
  }
  cards.clear();
}

void CardListViewController::OnItemSelected(Ref<CardListItem> item) {
  if (OnSelect && item) OnSelect(item->CardData());
}

void CardListViewController::OnPage(int dir) {
  if (cards.empty()) return;
  const auto chosen = std::ranges::find_if(
      cards, [](const Ref<CardListItem>& item) { return item->Toggle()->isOn(); });
  const int count = static_cast<int>(cards.size());
  // With three cards, going on from index 2 gives 3 and wraps to 0, and going back from 0 gives -1
  // and wraps to 2. When no toggle is on, `dir` itself is the index before wrapping.
  int index = chosen == cards.end() ? dir : static_cast<int>(chosen - cards.begin()) + dir;
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  SetToggleValue(cards[index]->Toggle(), true);
  RepositionScrollView(cards[index]);
}

void CardListViewController::RepositionScrollView(const Ref<CardListItem>& item) {
  const Ref<Transform> content = scrollRect->content;
  if (!item || !content) return;
  const float position = item->transform()->localPosition().x;
  const Rect rect = item->transform()->rect();
  const float contentX = content->anchoredPosition.x;
  const float viewWidth = scrollRect->viewRect()->rect().width;
  const float leftOffset = layoutGroup ? layoutGroup->padding.left : kDefaultEdgeOffset;
  const float rightOffset = layoutGroup ? layoutGroup->padding.right : kDefaultEdgeOffset;
  float target = 0;
  // `position + rect.x` is the item's left edge within the content, and adding `contentX` gives it
  // within the view. In a view 500 wide at `contentX` 0, an item from 600 to 700 with a right
  // margin of 10 gives -(700 - 500) - 10 = -210.
  if (position + contentX + rect.x < 0) {
    target = leftOffset - (position + rect.x);
  } else if (position + contentX + rect.x + rect.width > viewWidth) {
    target = -(position + rect.x + rect.width - viewWidth) - rightOffset;
  } else {
    return;
  }
  // Keeps the margin from pulling the content past its ends. Content narrower than the view would
  // give a positive lower bound; the inner min makes it 0, so the target is 0 and clamp's bounds
  // stay in order.
  target = std::clamp(target, std::min(0.0f, -(content->rect().width - viewWidth)), 0.0f);
  const Vec3 from(content->anchoredPosition, content->localZ);
  const auto tween = TweenPosition::Begin(content->gameObject(), from, Vec3(target, from.y, from.z),
                                          kRepositionSeconds);
  tween->easeType = EaseType::easeOutQuad;
}

void CardListViewController::OnBeginDrag(const PointerEventData& /*eventData*/) {
  // Forgets the last swipe, so that a drag without a direction of its own doesn't turn the page
  // again.
  swipeDir = SwipeScrollRect::SwipeDir::None;
}

void CardListViewController::OnDrag(const PointerEventData& eventData) {
  swipeDir = SwipeScrollRect::SwipeProc(eventData);
}

void CardListViewController::OnEndDrag(const PointerEventData& /*eventData*/) {
  // The content follows the finger: a swipe to the right brings in the card before.
  if (swipeDir == SwipeScrollRect::SwipeDir::Right) OnPage(-1);
  if (swipeDir == SwipeScrollRect::SwipeDir::Left) OnPage(1);
}

}  // namespace TAVRO::Modal::Pickup
