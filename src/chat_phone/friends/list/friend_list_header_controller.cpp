#include "chat_phone/friends/list/friend_list_header_controller.h"

#include "content/localize/localize_manager.h"
#include "net/records/server_date.h"

namespace TAVRO::Phone::FriendList {

COMPONENT(Phone::FriendList::FriendListHeaderController)

void FriendListHeaderController::Awake() { SetText(text, ""); }

void FriendListHeaderController::Init() {
  // The counters reset at midnight in the server's zone, told in the device's time.
  const DateTime today = Network::Response::ServerNow();
  const auto reset = DateTime::ParseZoned(
      fmt::format("{}-{:02}-{:02} 00:00:00 +0900", today.Year(), today.Month(), today.Day()));
  if (!reset) return;
  const DateTime local = reset->ToLocalTime();
  SetText(text, Format(Localize::LocalizeManager::Get("FRIENDLIST_HEADER_INFO_2"), local.Hour(),
                       local.Minute()));
}

}  // namespace TAVRO::Phone::FriendList
