/*
 * Lays out one list page of card rows while creating only those near the view. SetOrder works out
 * each row's place and size in advance and gives them to the lazy scroll controller, whose enter
 * and exit callbacks take rows from a pool for their kind and return them. Update watches the
 * scroll position and tells the owner when to show or hide the tab strip.
 */
#include "card_story/top/top_scroll_view_controller.h"

namespace TAVRO::SceneCardStory::Top {
namespace {

constexpr float kBottomMargin = 50;

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Top::TopScrollViewController)

void TopScrollViewController::Awake() {
  UIBase::Awake();
  // Only the rows in view exist, so the page places them itself.
  layoutGroup->SetEnabled(false);
  // Pools are made in the order of `groups`, and a row's kind is the index into both, so the two
  // lists must stay in step with GroupKind.
  for (const Ref<CardGroup>& original : groups) {
    original->gameObject()->SetActive(false);
    pools.emplace_back(original->gameObject());
  }
  lazyScrollController = New<::UI::LazyScrollController>(scrollRect, 0, kBottomMargin, true);
  scrollDrag->onBeginDrag = {this, [this](const engine::PointerEventData&) { bDraging = true; }};
  scrollDrag->onEndDrag = {this, [this](const engine::PointerEventData&) { bDraging = false; }};
}

void TopScrollViewController::OnDisable() {
  // A page slid away under a finger never hears that drag end.
  bDraging = false;
  UIBase::OnDisable();
}

void TopScrollViewController::OnDestroy() {
  for (auto& pool : pools) pool.Dispose();
  if (lazyScrollController) lazyScrollController->Dispose();
  UIBase::OnDestroy();
}

void TopScrollViewController::RemoveAll() {
  if (lazyScrollController) lazyScrollController->SetItem({});
  for (auto& pool : pools) pool.Clear();
  items.clear();
}

Vec2 TopScrollViewController::GetSize(CardOrder::GroupKind kind) const {
  const auto index = static_cast<size_t>(ToInt(kind));
  // A kind with no layout takes no height, and AddItem makes no row for it.
  if (index >= groups.size()) return {};
  return groups[index]->Size() + Vec2(0, layoutGroup->spacing);
}

void TopScrollViewController::SetItems(const std::vector<Shared<CardData>>& cards, int tab) {
  CardOrder order;
  order.SetOrder(cards, tab, "");
  SetOrder(order);
}

void TopScrollViewController::SetOrder(const CardOrder& order) {
  RemoveAll();
  Array<Shared<::UI::LazyScrollItem>> lazyItems;
  // Rows stack down from the layout's top inset, each right under the one before.
  float top = -layoutGroup->padding.top;
  for (const CardOrder::Group& group : order.groups) {
    const Vec2 size = GetSize(group.groupKind);
    auto item = MakeShared<::UI::LazyScrollItem>();
    item->pos = {0, top, 0};
    item->size = size;
    const Vec2 position{0, top};
    // Group and position are captured by value because the callback runs later, when the order
    // that SetItems builds on its stack is gone.
    item->onEnter = {
        this, [this, group, position](Vec3) -> Ref<Component> { return AddItem(group, position); }};
    const auto kind = static_cast<size_t>(ToInt(group.groupKind));
    item->onExit = {this, [this, kind](Ref<Component> row) {
                      if (kind < pools.size()) pools[kind].Return(row.As<CardGroup>());
                    }};
    lazyItems.Add(std::move(item));
    // Y falls as rows go down. With an inset of 20 and two rows of 300 plus spacing 10, the rows
    // stand at -20 and -330, top ends at -640 and the content is 640 high.
    top -= size.y;
  }
  scrollRect->content->SetHeight(-top);
  scrollRect->SetVerticalNormalizedPosition(1);
  lazyScrollController->SetItem(std::move(lazyItems));
  // The position was set before the controller had these items, so it is told by hand to bring in
  // the rows in view.
  lazyScrollController->OnScrollValueChanged();
}

Ref<CardGroup> TopScrollViewController::AddItem(const CardOrder::Group& group, Vec2 position) {
  const Ref<CardGroup> row = AddItem(ToInt(group.groupKind));
  if (!row) return nullptr;
  row->transform()->anchoredPosition = position;
  row->SetItems(group);
  return row;
}

Ref<CardGroup> TopScrollViewController::AddItem(int kind) {
  if (kind < 0 || kind >= static_cast<int>(pools.size())) return nullptr;
  const Ref<CardGroup> row = pools[static_cast<size_t>(kind)].Get(scrollRect->content);
  // Reads OnSelect at the moment of the tap, so it also works for rows made before the owner sets
  // it, as TabWindow does after SetItems.
  row->SetSelect({this, [this](Shared<CardData> card) {
                    if (OnSelect) OnSelect(std::move(card));
                  }});
  items.push_back(row);
  return row;
}

Ref<Transform> TopScrollViewController::GetLeftUpRt() const {
  Ref<CardGroup> first;
  for (const Ref<CardGroup>& row : items) {
    // Rows handed back to their pools remain in `items`, so inactive ones are passed over.
    if (!row || !row->gameObject()->activeSelf()) continue;
    // The highest row has the largest y: -20 comes above -330.
    if (!first || row->transform()->anchoredPosition.y > first->transform()->anchoredPosition.y)
      first = row;
  }
  return first ? first->GetLeftUpRt() : nullptr;
}

void TopScrollViewController::Update() {
  // lastContentY stands still during a drag, so the first update after release compares with the
  // position before it. If TabOffContentY were 100, a drag from 80 to 120 hides the strip on
  // release, and one that returns to 90 changes nothing.
  if (bDraging) return;
  const float y = scrollRect->content->anchoredPosition.y;
  if (lastContentY < TabOffContentY && y > TabOffContentY && OnTabOff) OnTabOff();
  if (lastContentY > TabOffContentY && y < TabOffContentY && OnTabOn) OnTabOn();
  lastContentY = y;
}

}  // namespace TAVRO::SceneCardStory::Top
