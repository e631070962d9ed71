/*
 * Makes a fixed set of clones look like an endless row by carrying the item at one end to the
 * other whenever the content has moved by a whole item. `itemList` is kept in the order of the
 * places, `currentItemNo` is the place of its front, and `diffPreFramePosition` is the movement
 * already accounted for. AddItem does not touch `itemCount`; the caller must set it to the number
 * of items, because the place behind the last one is worked out from it.
 */
#include "shop/ui/infinite_scroll.h"

#include <charconv>
#include <climits>
#include <vector>

namespace TAVRO::Shop::UI {
namespace {

/// The index an item's name holds; names that are no number sort last.
int IndexOf(const Ref<Transform>& item) {
  const std::string& name = item->gameObject()->name;
  int index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be a number: "12a" parses as 12 but stops early, so it counts as none.
  return error == std::errc() && end == name.data() + name.size() ? index : INT_MAX;
}

}  // namespace

COMPONENT(ScrollItem)
COMPONENT(InfiniteScroll)

void InfiniteScroll::Awake() { gridLayoutGroup = GetComponent<GridLayoutGroup>(); }

// Measured once and kept; a negative value means not yet measured. Without a prototype this is 0,
// which makes Update do nothing.
float InfiniteScroll::ItemScale() {
  if (_itemScale < 0 && itemPrototype) {
    const Vec2 size = itemPrototype->transform()->rect().size();
    _itemScale = direction == Direction::Horizontal ? size.x : size.y;
  }
  return std::max(_itemScale, 0.0f);
}

// The spacing shifts the row once and does not add up: with a size of 300 and spacing 20, place 2
// lies at 620. Vertical places run downwards, hence the minus signs.
void InfiniteScroll::Place(const Ref<Transform>& item, int logical) {
  const float step = ItemScale() * static_cast<float>(logical);
  const Vec2 spacing = gridLayoutGroup ? gridLayoutGroup->spacing : Vec2(0);
  Vec2 at = itemPrototype ? itemPrototype->transform()->anchoredPosition : Vec2(0);
  if (direction == Direction::Horizontal) {
    at.x = step + spacing.x;
  } else {
    at.y = -step - spacing.y;
  }
  item->anchoredPosition = at;
  if (const Ref<ScrollItem> marker = item->GetComponent<ScrollItem>())
    marker->UpdateInitialPosition(at);
}

Ref<GameObject> InfiniteScroll::AddItem(int index) {
  if (!itemPrototype) return nullptr;
  const Ref<GameObject> item = Instantiate(Ref<GameObject>(itemPrototype), transform());
  item->name = std::to_string(index);
  Place(item->transform(), index);
  itemList.push_back(item->transform());
  item->SetActive(true);
  return item;
}

void InfiniteScroll::Clear() {
  for (const auto& item : itemList)
    if (item) Destroy(item->gameObject());
  itemList.clear();
}

// The items are ordered by the number their name holds. Ordering the names as text would put
// "10" before "2" and scramble a row of eleven or more.
void InfiniteScroll::ResetPosition() {
  std::vector<Ref<Transform>> items;
  for (const auto& item : itemList)
    if (item) items.push_back(item);
  std::ranges::stable_sort(items, {}, IndexOf);
  itemList.assign(items.begin(), items.end());
  int logical = 0;
  for (const auto& item : itemList) Place(item, logical++);
  // The content and both counters go back together; an old offset would make the next Update carry
  // items that are already in place.
  transform()->anchoredPosition = Vec2(0);
  diffPreFramePosition = 0;
  currentItemNo = 0;
}

// Falls as the row moves on, in both directions: x drops when scrolling sideways, and y rises when
// scrolling down, so it is negated.
float InfiniteScroll::ContentPosition() const {
  const Vec2 at = transform()->anchoredPosition;
  return direction == Direction::Horizontal ? at.x : -at.y;
}

void InfiniteScroll::Update() {
  const float step = ItemScale();
  // A step of 0 would keep the loops below from ending, and an empty list has no front to take.
  if (step <= 0 || itemList.empty()) return;
  const float position = ContentPosition();
  // With a step of 300 and 5 items, a jump from 0 to -650 runs twice: the first two items go to
  // places 5 and 6, and the remaining -50 is less than a step.
  while (position - diffPreFramePosition < -step) {
    diffPreFramePosition -= step;
    const Ref<Transform> first = itemList.front();
    itemList.pop_front();
    itemList.push_back(first);
    Place(first, itemCount + currentItemNo);
    ++currentItemNo;
  }
  while (position - diffPreFramePosition > 0) {
    diffPreFramePosition += step;
    const Ref<Transform> last = itemList.back();
    itemList.pop_back();
    itemList.push_front(last);
    // Lowered before placing, since the item goes one place ahead of the old front; the loop above
    // places first and then counts.
    --currentItemNo;
    Place(last, currentItemNo);
  }
}

}  // namespace TAVRO::Shop::UI
