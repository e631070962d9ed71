/*
 * Filters the friend list and keeps the latest friend counts for the badges. Cache() copies a
 * whole record into one shared optional, replacing the one before. The static functions read or
 * change that copy until Clear() empties it.
 */
#include "net/records/friend.h"

#include "core/scene/restart.h"
#include "data/service/user_manager.h"
#include "engine/base/global.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {

namespace {

struct LastFriendStatus {
  std::optional<FriendStatus> record;
};

std::optional<FriendStatus>& lastCache() { return Global<LastFriendStatus>().record; }

}  // namespace

Array<Shared<Friend::List>> Friend::GetFriendsWithoutMe() const {
  const auto me = Data::UserManager::GetCurrentUser();
  // With no current user the id is -1, so rows with ordinary positive ids all stay in the list.
  const int myId = me ? me->id : -1;
  return SelectRows(list, [&](const List& row) { return row.id != myId; });
}

bool Friend::CanSendApAll() const {
  return HasRow(GetFriendsWithoutMe(), [](const List& row) { return row.CanSend(); });
}

bool Friend::CanReceiveApAll() const {
  return get_ap < Data::UserManager::MaxGetFriendAp() && can_get_ap > 0;
}

void FriendStatus::Cache() const { lastCache() = *this; }

int FriendStatus::RequestCount() { return lastCache() ? lastCache()->request_count : 0; }

void FriendStatus::SetRequestCount(int count) {
  // Does nothing before the first Cache(), so a count alone never creates a record.
  if (lastCache()) lastCache()->request_count = count;
}

int FriendStatus::BadgeNum() { return lastCache() ? lastCache()->can_get_ap : 0; }

void FriendStatus::Clear() { lastCache().reset(); }

RESET_ON_RESTART(FriendStatus, &FriendStatus::Clear)

}  // namespace TAVRO::Network::Response
