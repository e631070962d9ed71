#pragma once

#include "chat_phone/friends/friend_num_badge.h"
#include "chat_phone/friends/search_add/friend_awaiting_ui.h"
#include "chat_phone/friends/search_add/friend_search_add_tab_ui.h"
#include "chat_phone/friends/search_add/friend_search_ui.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// The phone's search and requests tab: a page to find players by their friend ID and ask them to
/// be friends, and a page of the requests waiting for an answer.
class FriendSearchAddController : public UIBase {
 public:
  Step Prepare();
  void SetActiveAwaitingNone(bool active) { textNone->gameObject()->SetActive(active); }
  /// The phone-level badge: requests the player has not seen yet.
  void UpdateTabBadge();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnToggleChangeSearch(bool value);
  void OnToggleChangeAwaiting(bool value);
  Step ShowFriendTutorial();

  Ref<FriendSearchUI> searchUI;
  Ref<FriendAwaitingUI> awaitingUI;
  Ref<FriendSearchAddTabUI> tabUI;
  Ref<Text> textNone;
  OptionalRef<Friend::FriendNumBadge> tabBadge;
  FIELDS(FriendSearchAddController, searchUI, awaitingUI, tabUI, textNone, tabBadge)
};

}  // namespace TAVRO::Phone::FriendSearchAdd
