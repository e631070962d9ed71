/*
 * Fills the phone's two badges from separate sources, the call history and the friend status.
 */
#include "home/icons/kinds/phone_menu_ui.h"

#include <algorithm>

#include "data/communication/phone_data_manager.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "net/records/friend.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(PhoneMenuUI)
MENU_ICON_KIND(Phone, PhoneMenuUI)

void PhoneMenuUI::_UpdatePlayableInfo() {
  const auto phone = Data::PhoneDataManager::Phone();
  // Until the calls have come there is nothing to count.
  if (!phone || phone->history_list.IsNull()) return;
  // Counts entries whose status is 0, skipping empty ones.
  SetBadgeCount(static_cast<int>(std::ranges::count_if(
      phone->history_list, [](const auto& entry) { return entry && entry->status == 0; })));
  using Network::Response::FriendStatus;
  const int gifts = FriendStatus::BadgeNum();
  // Gifts replace requests and are not added to them: 2 gifts and 5 requests show 2.
  SetBadgeFriendCount(gifts > 0 ? gifts : FriendStatus::RequestCount());
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
