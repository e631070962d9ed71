#pragma once

#include "net/api/present.h"

namespace TAVRO::LoginBonus {

/// The feature's two requests. Both show the network layer's dialog when they fail and always hand
/// the finished request to their callback.
class LoginBonusApiManager {
 public:
  using InfoGetLoginBonusListCallback = Action<Ref<Network::Api::InfoGetLoginBonusList>>;
  using InfoReceiveLoginBonusListCallback = Action<Ref<Network::Api::InfoReceiveLoginBonusList>>;

  /// The loading overlay shows only with `enable_loading`.
  static Step InfoGetLogiBonusList(bool enable_loading, InfoGetLoginBonusListCallback callback,
                                   Network::QueueType queueType);
  /// Claims today's reward of one bonus, under the loading overlay, on the foreground queue.
  static Step InfoReceiveLoginBonusList(int loginBonusId,
                                        InfoReceiveLoginBonusListCallback callback);
};

}  // namespace TAVRO::LoginBonus
