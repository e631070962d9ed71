/*
 * Shows a long row or column with a small fixed set of items that move from one end to the other
 * as the content scrolls. Start clones the prototype, and Update compares the scroll position with
 * diffPreFramePosition to decide which item to move and renumber. itemList stays in display order,
 * its front item carrying the number currentItemNo, so list, offset and number have to change
 * together, as they do in Update and ResetPosition.
 */
#include "glintly/search/infinite_scroll_glintly.h"

#include <algorithm>

namespace TAVRO::Glintly {

COMPONENT(::TAVRO::Glintly::InfiniteScrollGlintly)

Padding InfiniteScrollGlintly::Margins() const {
  if (IsHorizontal()) return horizontalLayoutGroup ? horizontalLayoutGroup->padding : Padding();
  return verticalLayoutGroup ? verticalLayoutGroup->padding : Padding();
}

float InfiniteScrollGlintly::Spacing() const {
  if (IsHorizontal()) return horizontalLayoutGroup ? horizontalLayoutGroup->spacing : 0;
  return verticalLayoutGroup ? verticalLayoutGroup->spacing : 0;
}

// The sign is turned for vertical lists so that scrolling forward lowers the value on both axes,
// and Update needs one set of comparisons.
float InfiniteScrollGlintly::anchoredPosition() const {
  const Vec2 position = transform()->anchoredPosition;
  return IsHorizontal() ? position.x : -position.y;
}

void InfiniteScrollGlintly::SetAnchoredPosition(float position) {
  Vec2 anchored = transform()->anchoredPosition;
  (IsHorizontal() ? anchored.x : anchored.y) = IsHorizontal() ? position : -position;
  transform()->anchoredPosition = anchored;
}

// Measured once and kept: a prototype 100 high with spacing 10 gives 110, and later changes of
// size or spacing are not seen.
float InfiniteScrollGlintly::itemScale() {
  if (itemScale_ == kUnset && itemPrototype) {
    const Vec2 size = itemPrototype->rect().size();
    itemScale_ = (IsHorizontal() ? size.x : size.y) + Spacing();
  }
  return itemScale_;
}

float InfiniteScrollGlintly::basePosition() {
  if (basePosition_ == kUnset && itemPrototype) {
    const Vec2 size = itemPrototype->rect().size();
    const Padding margins = Margins();
    basePosition_ = IsHorizontal() ? size.x / 2 + margins.left : size.y / 2 + margins.top;
  }
  return basePosition_;
}

// Sizes the content without adding or hiding items: 20 items at 110 with margins of 10 and 10 give
// 2220.
void InfiniteScrollGlintly::SetItemCount(int count) {
  const Padding margins = Margins();
  const Vec2 prototype = itemPrototype->rect().size();
  const float along =
      itemScale() * static_cast<float>(count) +
      (IsHorizontal() ? margins.left + margins.right : margins.top + margins.bottom);
  transform()->SetSize(IsHorizontal() ? Vec2(along, prototype.y) : Vec2(prototype.x, along));
}

void InfiniteScrollGlintly::Place(const Ref<Transform>& item, int n) {
  const Vec2 prototype = itemPrototype->anchoredPosition;
  item->anchoredPosition =
      IsHorizontal() ? Vec2(PositionOf(n), prototype.y) : Vec2(prototype.x, -PositionOf(n));
}

void InfiniteScrollGlintly::Announce(int n, const Ref<Transform>& item) {
  onUpdateItem.Invoke(n, item->gameObject());
}

void InfiniteScrollGlintly::Start() {
  for (const Ref<Component>& component : gameObject()->components()) {
    if (auto* setup = dynamic_cast<IInfiniteScrollGlintlySetup*>(component.get()))
      setups_.push_back(setup);
  }
  if (!targetScrollRect)
    targetScrollRect = transform()->parent()->GetComponentInParent<ScrollRect>();
  if (targetScrollRect) {
    targetScrollRect->horizontal = IsHorizontal();
    targetScrollRect->vertical = !IsHorizontal();
    targetScrollRect->content = transform();
  }
  itemPrototype->gameObject()->SetActive(false);
  const bool middleLeft =
      horizontalLayoutGroup && horizontalLayoutGroup->childAlignment == TextAnchor::MiddleLeft;
  if (IsHorizontal() && middleLeft) {
    // Place copies this cross position to the items, so it is set before the loop.
    itemPrototype->anchoredPosition.y = -itemPrototype->rect().height / 2;
  }
  for (int i = 0; i < instantateItemCount; ++i) {
    const Ref<GameObject> item = Instantiate(itemPrototype->gameObject(), transform());
    item->name = std::to_string(i);
    Place(item->transform(), i);
    itemList.push_back(item->transform());
    item->SetActive(true);
    // The setups are called directly here; moves made in Update are announced through onUpdateItem
    // alone.
    for (IInfiniteScrollGlintlySetup* setup : setups_) setup->OnUpdateItem(i, item);
    onUpdateItem.Invoke(i, item);
  }
  for (IInfiniteScrollGlintlySetup* setup : setups_) setup->OnPostSetupItems();
}

// Names are compared as text, so "10" sorts before "2".
void InfiniteScrollGlintly::ResetPosition() {
  itemList.sort([](const Ref<Transform>& a, const Ref<Transform>& b) {
    return a && b && a->gameObject()->name < b->gameObject()->name;
  });
  int k = 0;
  for (const Ref<Transform>& item : itemList) {
    if (!item) continue;
    Place(item, k);
    Announce(k, item);
    ++k;
  }
  SetAnchoredPosition(0);
  diffPreFramePosition = 0;
  currentItemNo = 0;
}

void InfiniteScrollGlintly::Update() {
  if (itemList.empty()) return;
  // With itemScale 100 and the position at -250, one item goes to the back: the difference -250 is
  // below -200, then becomes -150 and the loop ends. itemScale must be above zero for that.
  while (anchoredPosition() - diffPreFramePosition < -2 * itemScale()) {
    diffPreFramePosition -= itemScale();
    const Ref<Transform> item = itemList.front();
    itemList.pop_front();
    itemList.push_back(item);
    const int n = currentItemNo + instantateItemCount;
    Place(item, n);
    Announce(n, item);
    ++currentItemNo;
  }
  // At position 0 with basePosition 50 and itemScale 100, the last item moves to the front as
  // number -1; the difference is then -100 and the loop ends. Listeners must expect numbers below
  // 0, and also ones past the count given to SetItemCount.
  while (anchoredPosition() - diffPreFramePosition > -basePosition()) {
    diffPreFramePosition += itemScale();
    const Ref<Transform> item = itemList.back();
    itemList.pop_back();
    itemList.push_front(item);
    --currentItemNo;
    Place(item, currentItemNo);
    Announce(currentItemNo, item);
  }
}

}  // namespace TAVRO::Glintly
