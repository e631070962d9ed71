/*
 * Shows the cached friend requests as a scrolling list that builds views only for rows in sight.
 * Init copies the rows into `list`, CreateList turns each into a scroll item with a fixed
 * position, and views come from the pool on entry and go back on exit. An answered row comes back
 * through RemoveListItem, which shrinks `list` and rebuilds the items. The badge count and the
 * empty text are both worked out from `list`. Nothing is fetched here, so the reply should be in
 * the cache before Init.
 */
#include "chat_phone/friends/search_add/friend_awaiting_ui.h"

#include "chat_phone/friends/search_add/friend_page_lesson.h"
#include "net/api/friend.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Phone::FriendSearchAdd {
namespace {

Shared<Network::Api::UserAwaitingApprovalFriend::ResponseData> CachedAwaiting() {
  return Network::ResponseCache::Get<Network::Api::UserAwaitingApprovalFriend>();
}

}  // namespace

COMPONENT(Phone::FriendSearchAdd::FriendAwaitingUI)

void FriendAwaitingUI::OnEnable() {
  UIBase::OnEnable();
  // The wait started here ends once Init has set `bUpdatedView`, its last step.
  if (IsFriendLessonStart()) StartCoroutine(HoldUntilPrepared<FriendAwaitingUI>(this));
}

void FriendAwaitingUI::Awake() { itemPrefab->gameObject()->SetActive(false); }

void FriendAwaitingUI::OnDestroy() {
  // Null when the page is destroyed before Init has run.
  if (lazyScroll) lazyScroll->Dispose();
  pool.Dispose();
  UIBase::OnDestroy();
}

void FriendAwaitingUI::Init(Action<int> badgeNumChange, Action<bool> textNoneActive) {
  badgeNumChangeAct = std::move(badgeNumChange);
  textNoneActiveAct = std::move(textNoneActive);
  itemPrefab->gameObject()->SetActive(false);
  pool = OrbisUtil::ObjectPool<FriendSearchAddItemUI>(itemPrefab->gameObject());
  lazyScroll = New<UI::LazyScrollController>(scrollRect, listRoot->padding.top,
                                             itemPrefab->ItemSize().y, true);
  // Rows are placed by hand, so that only those in view need to exist.
  listRoot->SetEnabled(false);
  contentSizeFitter->SetEnabled(false);
  list.clear();
  // A missing reply gives an empty list. Null rows are dropped here, so the code below can read
  // `row->id` without a check.
  if (const auto reply = CachedAwaiting(); reply && reply->friend_) {
    for (const auto& row : reply->friend_->list) {
      if (row) list.push_back(row);
    }
  }
  scrollRect->SetVerticalNormalizedPosition(1);
  CreateList();
  ListCheck();
  lazyScroll->OnScrollValueChanged();
  bUpdatedView = true;
}

// Y runs downwards as negative values. With a height of 100, spacing 10 and top padding 20, row 0
// is centred at -50 - 20 = -70 and row 1 at -100 - 50 - 30 = -180, one step of 110 further down.
Vec2 FriendAwaitingUI::GetItemPos(int index) {
  const float height = itemPrefab->ItemSize().y;
  const auto i = static_cast<float>(index);
  return {itemPrefab->transform()->anchoredPosition.x,
          -(height * i) - height / 2 - (listRoot->spacing * i + listRoot->padding.top)};
}

void FriendAwaitingUI::CreateList() {
  pool.Clear();
  const Vec2 size = itemPrefab->ItemSize();
  const auto reply = CachedAwaiting();
  const Shared<Network::Response::TargetAccess> access = reply ? reply->target_access : nullptr;
  Array<Shared<UI::LazyScrollItem>> items;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    auto item = MakeShared<UI::LazyScrollItem>();
    const Vec2 center = GetItemPos(i);
    // The scroll item wants the top edge, not the centre: in the example above, row 0 gives -70 +
    // 50 = -20, just under the padding.
    item->pos = {center.x, center.y + size.y / 2, 0};
    item->size = size;
    item->onEnter = {
        this, [this, row = list[static_cast<size_t>(i)], center, access](Vec3) -> Ref<Component> {
          const Ref<FriendSearchAddItemUI> view = pool.Get(itemPrefab->transform()->parent());
          view->gameObject()->name = fmt::format("Request{}", row->id);
          view->transform()->anchoredPosition = center;
          view->transform()->localScale = {1, 1, 1};
          view->Init(row, access, false, {this, &FriendAwaitingUI::ListCheck});
          view->SetDeleteAct({this, &FriendAwaitingUI::RemoveListItem});
          return view;
        }};
    item->onExit = {this,
                    [this](Ref<Component> view) { pool.Return(view.As<FriendSearchAddItemUI>()); }};
    items.Add(std::move(item));
  }
  if (lazyScroll) lazyScroll->SetItem(std::move(items));
  const auto n = static_cast<float>(list.size());
  const Ref<Transform> content = scrollRect->content;
  // Set by hand because the fitter is off. Three rows of 100 with spacing 10 and padding 20 give
  // 300 + 20 + 30 = 350; spacing is counted for the last row too, leaving a gap of 10 below it.
  content->SetHeight(n * size.y + listRoot->padding.top + n * listRoot->spacing);
  if (lazyScroll) lazyScroll->OnScrollValueChanged();
  NoneCheck();
}

void FriendAwaitingUI::RemoveListItem(int friendId) {
  std::erase_if(list, [friendId](const auto& row) { return row->id == friendId; });
  // Rows below the removed one move up, so all positions are worked out again.
  CreateList();
}

void FriendAwaitingUI::ListCheck() {
  // Hosted by the dialog service, so hiding this page does not cut the count short.
  TAVRO::Modal::ModalManager::StartCoroutineByInstance(CountNextFrame());
}

Step FriendAwaitingUI::CountNextFrame() {
  const Ref<FriendAwaitingUI> self = this;
  co_await NextFrame();
  // The page may be gone after the frame. Counting only now also leaves out rows removed in the
  // meantime.
  if (self && badgeNumChangeAct) badgeNumChangeAct(Count());
}

void FriendAwaitingUI::NoneCheck() {
  if (textNoneActiveAct) textNoneActiveAct(gameObject()->activeInHierarchy() && list.empty());
}

}  // namespace TAVRO::Phone::FriendSearchAdd
