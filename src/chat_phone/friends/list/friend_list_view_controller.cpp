/*
 * Runs the friend list tab: it loads the list, sorts it by place and has a lazy scroller take rows
 * from a pool as they come into view. Prepare has to get through its request first, as it builds
 * the scroller and the pool that the rows need. bUpdatedView tells OnShown whether the rows are
 * ready or the loading overlay is needed. Later sends, receipts, deletions and reloads pass a
 * record from the response cache to UpdateView, which renews rows, header count, footer and badge
 * together.
 */
#include "chat_phone/friends/list/friend_list_view_controller.h"

#include <algorithm>

#include "chat_phone/friends/friend_api_manager.h"
#include "chat_phone/friends/friend_list_setting.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/friend.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Phone::FriendList {
namespace {

using Common::Loading::LoadingManager;
using Network::ResponseCache;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
namespace Api = Network::Api;

// Works for any request whose reply carries its friend record in friend_. The result is null when
// nothing is cached or the reply has no record.
template <class Request>
Shared<Network::Response::Friend> CachedFriendsOf() {
  const auto reply = ResponseCache::Get<Request>();
  return reply ? reply->friend_ : nullptr;
}

}  // namespace

COMPONENT(Phone::FriendList::FriendListViewController)

void FriendListViewController::Awake() { PlaceRowsByHand(); }

// Called from both Awake and Prepare, because either may come first. A second run changes nothing.
void FriendListViewController::PlaceRowsByHand() {
  // Only the rows in view exist, so the layout cannot place them.
  layoutGroup->SetEnabled(false);
  contentSizeFitter->SetEnabled(false);
  itemPrefab->gameObject()->SetActive(false);
}

void FriendListViewController::OnDestroy() {
  pool.Dispose();
  // Null when the view is destroyed before Prepare has received the list.
  if (lazyScroll) lazyScroll->Dispose();
  FriendListSetting::Dispose();
  UIBase::OnDestroy();
}

void FriendListViewController::OnEnable() { StartCoroutine(OnShown()); }

Step FriendListViewController::OnShown() {
  const Ref<FriendListViewController> self = this;
  if (FriendListSetting::UpdateFriend()) {
    // Cleared before the reload starts, so one mark leads to one reload. The reload runs as its
    // own coroutine, and while it holds bUpdatedView at false the check at the end of this method
    // waits for it.
    FriendListSetting::SetUpdateFriend(false);
    StartCoroutine(ReUpdateView());
  }
  // The lesson comes first: the list's overlay waits until the player has closed it.
  if (TutorialManager::IsTutorial(Network::TutorialType::Friend, TutorialStep::Start)) {
    co_await ShowFriendTutorial();
  }
  // WaitUpdated raises the overlay before it first looks at the flag, so without this check a list
  // that is ready would still make the overlay flash.
  if (!bUpdatedView) co_await WaitUpdated();
}

Step FriendListViewController::ShowFriendTutorial() {
  const Ref<FriendListViewController> self = this;
  // Stored first, so that the lesson shows once even when the player leaves during it.
  TutorialManager::SetTutorialStep(Network::TutorialType::Friend, TutorialStep::AdvPrologue, true);
  co_await TutorialManager::OpenModal(Network::TutorialType::Friend, TutorialStep::Start, nullptr,
                                      false, false);
}

Step FriendListViewController::WaitUpdated() {
  const Ref<FriendListViewController> self = this;
  LoadingManager::SetSimpleLoading(true);
  while (!bUpdatedView) co_await NextFrame();
  LoadingManager::SetSimpleLoading(false);
}

Step FriendListViewController::Prepare() {
  const Ref<FriendListViewController> self = this;
  // The tab may be prepared before it has ever been shown.
  PlaceRowsByHand();
  if (tabBadge) tabBadge->SetFriendCount(0);
  co_await Friend::FriendApiManager::UserGetFriendList(nullptr, false);
  // The phone may have closed while the list came.
  if (!self) co_return;
  // The scroller and the pool must exist before UpdateView: AddItems returns at once without a
  // scroller, and the rows are taken from the pool.
  lazyScroll = New<UI::LazyScrollController>(scrollRect, layoutGroup->padding.top,
                                             itemPrefab->ItemSize().y, true);
  pool = OrbisUtil::ObjectPool<FriendListItem>(itemPrefab->gameObject());
  // Kept in a local because UpdateView and the footer get only a raw pointer, which must stay
  // valid through both calls.
  const auto record = CachedFriendsOf<Api::UserGetFriendList>();
  UpdateView(record.get(), true);
  header->Init();
  footer->Init(record.get());
  FriendListSetting::Set(this);
  // Set whether or not a record came, so that a failed load does not leave WaitUpdated looping
  // under its overlay.
  bUpdatedView = true;
}

Step FriendListViewController::ReUpdateView() {
  const Ref<FriendListViewController> self = this;
  bUpdatedView = false;
  Network::Status status = Network::Status::None;
  co_await Friend::FriendApiManager::UserGetFriendList(
      {this, [&status](Ref<Api::UserGetFriendList> request) { status = request->Status; }}, true);
  if (!self) co_return;
  // After any other status the rows on screen stay, as the cache could only offer an older reply.
  // The flag below is set either way, which ends the wait.
  if (status == Network::Status::Success)
    UpdateView(CachedFriendsOf<Api::UserGetFriendList>().get(), false);
  bUpdatedView = true;
}

// A null record is accepted: the rows go, the footer's AP buttons are disabled and the badge shows
// 0. Callers that want to keep the present rows have to check the record first.
void FriendListViewController::UpdateView(const Network::Response::Friend* friendRecord,
                                          bool bInit) {
  Clear();
  if (friendRecord && !friendRecord->list.empty()) {
    std::vector<Shared<Network::Response::Friend::List>> rows;
    for (const auto& row : friendRecord->list) {
      if (row) rows.push_back(row);
    }
    // Sorted in a copy, so the cached record keeps its order. The sort is stable: places 2, 1, 2
    // become 1, 2, 2 with the two equal rows still in the server's order.
    std::ranges::stable_sort(rows, {}, &Network::Response::Friend::List::sort_no);
    AddItems(rows, bInit);
  }
  FriendListSetting::UpdateHeaderFriendNum(friendRecord);
  footer->UpdateFooterButtons(friendRecord);
  if (tabBadge) tabBadge->SetFriendCount(friendRecord ? friendRecord->can_get_ap : 0);
}

// Gives the centre of a row, counted downwards from the top of the content and so negative. With a
// height of 100, spacing 10 and top padding 20, row 0 lies at -70 and row 2 at -200 - 50 - 40 =
// -290.
Vec2 FriendListViewController::GetItemPos(int index) {
  const float height = itemPrefab->ItemSize().y;
  const float spacing = layoutGroup->spacing;
  const float top = layoutGroup->padding.top;
  const auto i = static_cast<float>(index);
  return {itemPrefab->transform()->anchoredPosition.x,
          -(height * i) - height / 2 - (spacing * i + top)};
}

void FriendListViewController::AddItems(
    const std::vector<Shared<Network::Response::Friend::List>>& rows, bool bInit) {
  if (rows.empty() || !lazyScroll) return;
  const Vec2 size = itemPrefab->ItemSize();
  // Read from the cached list reply even when the rows came with the reply of another request.
  const auto access = ResponseCache::Get<Api::UserGetFriendList>();
  const Shared<Network::Response::TargetAccess> targetAccess =
      access ? access->target_access : nullptr;
  Array<Shared<UI::LazyScrollItem>> items;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    auto item = MakeShared<UI::LazyScrollItem>();
    const Vec2 center = GetItemPos(i);
    // The scroller gets the upper edge and not the centre: for row 0 above, -70 + 50 = -20, which
    // is just the top padding.
    item->pos = {center.x, center.y + size.y / 2, 0};
    item->size = size;
    // The row is captured as a shared pointer of its own, because the vector passed in is gone by
    // the time the player scrolls to this place.
    item->onEnter = {
        this,
        [this, row = rows[static_cast<size_t>(i)], center, targetAccess](Vec3) -> Ref<Component> {
          const Ref<FriendListItem> view = pool.Get(itemPrefab->transform()->parent());
          view->gameObject()->name = fmt::format("Friend{}", row->id);
          view->Init(row, targetAccess, {this, &FriendListViewController::Delete},
                     {this, &FriendListViewController::SendAp});
          view->transform()->anchoredPosition = center;
          view->transform()->localScale = {1, 1, 1};
          view->gameObject()->SetActive(true);
          return view;
        }};
    item->onExit = {this, [this](Ref<Component> view) { pool.Return(view.As<FriendListItem>()); }};
    items.Add(std::move(item));
  }
  lazyScroll->SetItem(std::move(items));

  const auto n = static_cast<float>(rows.size());
  const Ref<Transform> content = scrollRect->content;
  // Three rows of 100 with spacing 10, top padding 20 and a footer of 80 make 300 + 20 + 30 + 80 =
  // 430. The footer's share leaves room for it below the last row.
  content->SetHeight(n * size.y + layoutGroup->padding.top + n * layoutGroup->spacing +
                     footer->FooterSize().y);
  // Only the first fill jumps to the top, which is 1. A rebuild after a send or a deletion does
  // not move the player back there.
  if (bInit) scrollRect->SetVerticalNormalizedPosition(1);
  // Called by hand so that the rows in view are made now and not at the first scroll.
  lazyScroll->OnScrollValueChanged();
}

// Each action rebuilds the list from its own operation's last reply. When that operation has never
// succeeded there is no reply, and rebuilding from none would empty the list of friends the player
// still has: the rows then stay as they are.
void FriendListViewController::Delete(int friendId, Action<bool> deleteCallback) {
  FriendListSetting::DeleteCtrl().Delete(
      friendId, deleteModalPath,
      {this, [this, deleteCallback](bool deleted) {
         if (deleted) {
           if (const auto record = CachedFriendsOf<Api::UserDeleteFriend>()) {
             UpdateView(record.get(), false);
           }
         }
         // Told about false as well, since the row that asked arms its delete button again on that
         // answer. It comes after the rebuild, when the row may already show someone else or be
         // back in the pool.
         if (deleteCallback) deleteCallback(deleted);
       }});
}

void FriendListViewController::SendAp(int userId) {
  FriendListSetting::SendApCtrl().SendAp(
      userId, {this, [this] {
                 if (const auto record = CachedFriendsOf<Api::UserSendFriendAp>()) {
                   // The full rebuild also renews the spent look of the row's send button and the
                   // state of the footer's send-all button.
                   UpdateView(record.get(), false);
                 }
               }});
}

void FriendListViewController::ReceiveAp() {
  FriendListSetting::ReceiveApCtrl().ReceiveAp(
      FriendListSetting::AutoSend(),
      {this, [this] {
         if (const auto record = CachedFriendsOf<Api::UserGetFriendAp>()) {
           UpdateView(record.get(), false);
         }
       }});
}

}  // namespace TAVRO::Phone::FriendList
