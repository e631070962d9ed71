/*
 * Lists the player's draws in a scrolling dialog. `ModalHistory` takes the history from the cached
 * gacha list and gives it to `HistoryViewController`, which sorts it and describes each row to the
 * lazy scroller by place and size. The scroller's enter and exit callbacks then take rows from the
 * pool and return them. `Awake` must have run before a layout, since it makes the scroller and the
 * pool.
 */
#include "gacha/history/modal_history.h"

#include <algorithm>

#include "gacha/gacha_coroutine_manager.h"
#include "net/api/gacha.h"
#include "net/response_cache.h"

namespace TAVRO::Gacha {

COMPONENT(HistoryViewController)

void HistoryViewController::Awake() {
  UIBase::Awake();
  // The template is only copied and measured, never listed itself.
  historyInfoClone->gameObject()->SetActive(false);
  // Only the rows in view exist, so the list places them itself: left on, the group would stack
  // the pooled rows from the top, and a row scrolled into view would stand in the first row's
  // place.
  verticalLayoutGroup->SetEnabled(false);
  lazyScrollController = New<::UI::LazyScrollController>(
      scrollRect, verticalLayoutGroup->padding.top, historyInfoClone->ItemSize().y, true);
  historyPool = OrbisUtil::ObjectPool<UI::HistoryInfo>(historyInfoClone->gameObject());
}

void HistoryViewController::OnDestroy() {
  historyPool.Dispose();
  if (lazyScrollController) lazyScrollController->Dispose();
  UIBase::OnDestroy();
}

void HistoryViewController::LayoutSetup(Array<Shared<History>> historyData) {
  GachaCoroutineManager::StartCoroutineByInstance(_LayoutSetup(std::move(historyData)));
}

// Also the first step of each layout, so rows of an earlier list go before new ones are placed.
void HistoryViewController::Clear() {
  historyPool.Clear();
  if (lazyScrollController) lazyScrollController->SetItem({});
}

// 1 is the top of the list.
void HistoryViewController::ResetScrollPosition() { scrollRect->SetVerticalNormalizedPosition(1); }

std::vector<Shared<HistoryViewController::History>> HistoryViewController::Ordered(
    const Array<Shared<History>>& historyData) {
  std::vector<Shared<History>> rows;
  // Null rows are dropped here, which lets the comparison below dereference both sides.
  for (const auto& row : historyData) {
    if (row) rows.push_back(row);
  }
  // Newest first; rows of one draw share a date and keep the server's order by `sort_no`.
  std::ranges::stable_sort(rows, [](const Shared<History>& a, const Shared<History>& b) {
    const DateTime da = a->Date(), db = b->Date();
    if (da != db) return da > db;
    return a->sort_no < b->sort_no;
  });
  return rows;
}

// Places go down from the content's top, so y is negative. With rows 100 high, spacing 10 and
// padding 20, row 0 is centred at -70, row 1 at -180 and row 2 at -290.
Vec2 HistoryViewController::GetItemPos(int index) {
  const float height = historyInfoClone->ItemSize().y;
  const auto i = static_cast<float>(index);
  return {historyInfoClone->transform()->anchoredPosition.x,
          -(height * i) - height / 2 -
              (verticalLayoutGroup->spacing * i + verticalLayoutGroup->padding.top)};
}

Step HistoryViewController::_LayoutSetup(Array<Shared<History>> historyData) {
  // The view may be destroyed during the wait for the end of the frame, so it is checked before
  // its members are used again.
  const Ref<HistoryViewController> self = this;
  Clear();
  if (historyData.empty()) co_return;
  co_await EndOfFrame();
  if (!self) co_return;
  const std::vector<Shared<History>> rows = Ordered(historyData);
  const Vec2 size = historyInfoClone->ItemSize();
  Array<Shared<::UI::LazyScrollItem>> items;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    auto item = MakeShared<::UI::LazyScrollItem>();
    const Vec2 center = GetItemPos(i);
    // The scroller gets the row's top edge, while the row itself is placed by its centre: a centre
    // of -70 with height 100 gives -20.
    item->pos = {center.x, center.y + size.y / 2, 0};
    item->size = size;
    // The record and the centre are captured by value, because the callback runs long after `rows`
    // is gone.
    item->onEnter = {this,
                     [this, row = rows[static_cast<size_t>(i)], center](Vec3) -> Ref<Component> {
                       return AddHistoryItem(row, center);
                     }};
    item->onExit = {this,
                    [this](Ref<Component> view) { ReturnHistoryItem(view.As<UI::HistoryInfo>()); }};
    items.Add(std::move(item));
  }
  lazyScrollController->SetItem(std::move(items));
  // One spacing is counted for each row, so one is left below the last: 3 rows of 100 with spacing
  // 10 and padding 20 give 350, and the last row ends at 340.
  const auto n = static_cast<float>(rows.size());
  // The content's own height, not its stretch beyond the viewport: the last rows stay reachable.
  if (!rows.empty())
    scrollRect->content->SetHeight(n * size.y + verticalLayoutGroup->padding.top +
                                   verticalLayoutGroup->spacing * n);
  // The height is set first, as the normalized position is relative to it. The explicit scroll
  // event then has the scroller look at the new list without waiting for the player to scroll.
  ResetScrollPosition();
  lazyScrollController->OnScrollValueChanged();
}

Ref<UI::HistoryInfo> HistoryViewController::AddHistoryItem(const Shared<History>& data, Vec2 pos) {
  const Ref<UI::HistoryInfo> row = historyPool.Get(historyInfoClone->transform()->parent());
  // Filled and placed before it is activated, so it does not appear with old content.
  row->Init(data);
  row->transform()->anchoredPosition = pos;
  row->transform()->localScale = {1, 1, 1};
  row->gameObject()->SetActive(true);
  return row;
}

void HistoryViewController::ReturnHistoryItem(const Ref<UI::HistoryInfo>& row) {
  historyPool.Return(row);
}

}  // namespace TAVRO::Gacha

namespace TAVRO::Gacha::Modal {

COMPONENT(ModalHistory)

void ModalHistory::Init(Action<> onCloseFinish) {
  InitFrame("GACHA_MODAL_HISTORY_TITLE", std::move(onCloseFinish));
  // Read from the response cache, with no request sent; a missing list is passed on as null.
  const auto list = Network::ResponseCache::Get<Network::Api::GachaGetList>();
  historyView->LayoutSetup(list && list->gacha ? list->gacha->history : nullptr);
}

}  // namespace TAVRO::Gacha::Modal
