#pragma once

#include <vector>

#include "chat_phone/friends/list/friend_list_view_controller.h"
#include "chat_phone/friends/search_add/friend_search_add_controller.h"
#include "chat_phone/phone/history/history_view_controller.h"
#include "chat_phone/phone/phone_book/phone_book_view_controller.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::Phone::Top {

/// The phone's first screen, one panel per tab: the call history, the phone book, the friend list,
/// the friend search with the requests, and the invitation.
class TopViewController : public UIBase {
 public:
  /// Builds the history and the phone book, and starts preparing the friend tabs.
  Step Prepare();
  /// Shows the panel of that tab, the history for any index without one.
  void ShowPanel(int tabIndex);
  void UpdateHistoryBadge() { historyVC->UpdateBadge(); }
  /// Rebuilds the history from the phone store, after calls were heard elsewhere in the app.
  Step RefreshHistory() { return historyVC->Prepare(); }
  /// The lesson's glow on the first history row, for a moment.
  Step SetTutorial23_8_0();
  /// The lesson's pointer on the first history row.
  void SetTutorial23_8();
  Ref<OrbisUtil::Animation::AnimationInOut> AnmInOut() const { return anmInOut; }
  /// Every character's bond, over the panels.
  const Ref<Common::Bonds::BondsList>& BondsList() const { return bondsList; }

  Action<Ref<History::HistoryListItem>> OnPlayHistory;
  Action<int> OnSelectPhoneBook;

 private:
  Ref<History::HistoryListItem> FirstHistoryItem() const;

  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  Ref<History::HistoryViewController> historyVC;
  Ref<PhoneBook::PhoneBookViewController> phoneBookVC;
  Ref<FriendList::FriendListViewController> friendListVC;
  Ref<FriendSearchAdd::FriendSearchAddController> friendSearchVC;
  Ref<Common::Bonds::BondsList> bondsList;
  /// By tab index.
  std::vector<Ref<GameObject>> panels;
  FIELDS(TopViewController, anmInOut, historyVC, phoneBookVC, friendListVC, friendSearchVC,
         bondsList, panels)
};

}  // namespace TAVRO::Phone::Top
