#pragma once

#include <optional>
#include <string>

#include "data/rows.h"
#include "net/records/account.h"

namespace TAVRO::Data {

/// The player and the other players met so far. It survives a restart.
class UserManager {
 public:
  static void Set(const Response::User& user);
  /// Call at each login. When the account has changed, forgets what a restart would otherwise carry
  /// over from the last one: kept, the calls and chats released to the old account would be offered
  /// to the new one as its own, and the old account's presents would be listed as the new one's.
  static void OnLogin(int playerId);

  static Shared<Response::User::List> Get(int player_id);
  /// Null before login, when the getters below give false, 0 or "".
  static Shared<Response::User::List> GetCurrentUser();

  static bool IsVipUser();
  static std::string GetVipExpiresDateTimeString();
  static std::optional<DateTime> TryGetVipExpiresDateTime();
  static bool IsOverVipExpiredDateTime();
  static bool IsSubscriptionStateCancel();
  static bool IsNeedRestore();
  static int MaxFriend();
  static int MaxGetFriendAp();
  static std::string FriendCode();
  static bool IsTermView();
};

}  // namespace TAVRO::Data
