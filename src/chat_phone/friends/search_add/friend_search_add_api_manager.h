#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// The requests of the search and requests tab, one step each. They hand nothing back: the caller
/// reads the reply from the response cache, which keeps the last successful one of each kind.
class FriendSearchAddApiManager {
 public:
  /// The players with that friend ID, or the server's own choice for an empty one.
  static Step SearchList(std::string friendCode, bool bLoading);
  static Step ApplicationFriend(int friendId);
  /// The players who asked to become the player's friend.
  static Step AwaitingApprovalList();
  static Step AddFriend(int friendId);
  static Step RejectFriend(int friendId);
};

}  // namespace TAVRO::Phone::FriendSearchAdd
