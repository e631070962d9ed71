#pragma once

#include <vector>

#include "core/prelude.h"

namespace TAVRO::Friend {

/// Sends AP to one friend or to a group. The send outlives the screen that asked for it; a new
/// send replaces one still running.
class FriendSendApController {
 public:
  void SendAp(int userId, Action<> onFinish);
  /// Every id above 0, in their order, in one request.
  void SendGroupAp(std::vector<int> userIds, Action<> onFinish);
  void Dispose();

 private:
  static Step SendApProc(std::vector<int> userIds, bool bAll, Action<> onFinish);

  Coroutine co;
};

}  // namespace TAVRO::Friend
