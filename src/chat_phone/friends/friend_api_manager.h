#pragma once

#include <vector>

#include "core/prelude.h"
#include "net/api/friend.h"

namespace TAVRO::Friend {

/// The friend list's requests, one step each. Every request shows the network layer's failure
/// dialog, and the loading overlay while it runs unless the screen-capture overlay already shows.
/// The callback, when given, gets the request after the reply, whatever its outcome; the step
/// gives whether the server carried the request out.
class FriendApiManager {
 public:
  template <class Request>
  using Callback = Action<Ref<Request>>;

  /// With `bLoading` false no overlay shows.
  static StepOf<bool> UserGetFriendList(Callback<Network::Api::UserGetFriendList> callback,
                                        bool bLoading);
  static StepOf<bool> UserDeleteFriend(int friendId,
                                       Callback<Network::Api::UserDeleteFriend> callback);
  /// One request for every id, in their order.
  static StepOf<bool> UserSendFriendAp(std::vector<int> friendIds,
                                       Callback<Network::Api::UserSendFriendAp> callback);
  /// Receives every gift waiting; with `autoSend` one goes back to each giver.
  static StepOf<bool> UserGetFriendAp(bool autoSend,
                                      Callback<Network::Api::UserGetFriendAp> callback);
};

}  // namespace TAVRO::Friend
