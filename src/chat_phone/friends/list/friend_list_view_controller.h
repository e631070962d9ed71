#pragma once

#include <string>

#include "chat_phone/friends/friend_num_badge.h"
#include "chat_phone/friends/list/friend_list_footer_controller.h"
#include "chat_phone/friends/list/friend_list_header_controller.h"
#include "chat_phone/friends/list/friend_list_item.h"
#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace TAVRO::Phone::FriendList {

/// The friend list tab: the ranking of the player's friends, the player among them, with the
/// footer of AP gifts below. Rows exist only while they are in view, and are reused.
class FriendListViewController : public UIBase {
 public:
  /// The first build, from a fresh friend list.
  Step Prepare();
  /// Rebuilds rows, the header's friend count, the footer and the tab badge from `friendRecord`.
  void UpdateView(const Network::Response::Friend* friendRecord, bool bInit);
  /// Fetches the list again; a failure leaves the rows as they were.
  Step ReUpdateView();
  void Delete(int friendId, Action<bool> deleteCallback);
  void SendAp(int userId);
  void ReceiveAp();
  void Clear() { pool.Clear(); }

  /// Where row `index` stands: the centre of its rectangle in the content.
  Vec2 GetItemPos(int index);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PlaceRowsByHand();
  void AddItems(const std::vector<Shared<Network::Response::Friend::List>>& rows, bool bInit);
  /// Each time the tab shows: a refetch asked for, the friend lesson, then the overlay until the
  /// list has come.
  Step OnShown();
  Step WaitUpdated();
  /// The friend lesson, the first time a friend tab shows.
  Step ShowFriendTutorial();

  Ref<ScrollRect> scrollRect;
  Ref<VerticalLayoutGroup> layoutGroup;
  Ref<ContentSizeFitter> contentSizeFitter;
  Ref<FriendListHeaderController> header;
  Ref<FriendListFooterController> footer;
  Ref<FriendListItem> itemPrefab;
  /// The layout of the dialog that asks before a friend is removed.
  std::string deleteModalPath;
  OptionalRef<Friend::FriendNumBadge> tabBadge;

  Ref<UI::LazyScrollController> lazyScroll;
  OrbisUtil::ObjectPool<FriendListItem> pool;
  bool bUpdatedView = false;
  FIELDS(FriendListViewController, scrollRect, layoutGroup, contentSizeFitter, header, footer,
         itemPrefab, deleteModalPath, tabBadge)
};

}  // namespace TAVRO::Phone::FriendList
