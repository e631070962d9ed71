#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// The requests of the search and requests tab, one step each. Each gives whether the server
/// carried it out; only then may the caller read the reply from the response cache, which keeps
/// the last successful one of each kind.
class FriendSearchAddApiManager {
 public:
  /// The players with that friend ID, or the server's own choice for an empty one.
  static StepOf<bool> SearchList(std::string friendCode, bool bLoading);
  static StepOf<bool> ApplicationFriend(int friendId);
  /// The players who asked to become the player's friend.
  static StepOf<bool> AwaitingApprovalList();
  static StepOf<bool> AddFriend(int friendId);
  static StepOf<bool> RejectFriend(int friendId);
};

}  // namespace TAVRO::Phone::FriendSearchAdd
