#pragma once

#include "chat_phone/friends/search_add/friend_search_add_item_ui.h"
#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// The requests page: the players who asked to become the player's friend, each to accept or
/// decline. Rows exist only while they are in view.
class FriendAwaitingUI : public UIBase {
 public:
  /// `badgeNumChangeAct` gets the number of requests, `textNoneActiveAct` whether to say there are
  /// none.
  void Init(Action<int> badgeNumChangeAct, Action<bool> textNoneActiveAct);
  void RemoveListItem(int friendId);
  /// Counts the requests on the badge, one frame later.
  void ListCheck();
  void NoneCheck();
  bool IsUpdated() const { return bUpdatedView; }
  int Count() const { return static_cast<int>(list.size()); }

 protected:
  void OnEnable() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void CreateList();
  Vec2 GetItemPos(int index);
  Step CountNextFrame();

  Ref<ScrollRect> scrollRect;
  Ref<FriendSearchAddItemUI> itemPrefab;
  Ref<VerticalLayoutGroup> listRoot;
  Ref<ContentSizeFitter> contentSizeFitter;
  Action<int> badgeNumChangeAct;
  Action<bool> textNoneActiveAct;
  std::vector<Shared<Network::Response::Friend::List>> list;
  Ref<UI::LazyScrollController> lazyScroll;
  OrbisUtil::ObjectPool<FriendSearchAddItemUI> pool;
  bool bUpdatedView = false;
  FIELDS(FriendAwaitingUI, scrollRect, itemPrefab, listRoot, contentSizeFitter)
};

}  // namespace TAVRO::Phone::FriendSearchAdd
