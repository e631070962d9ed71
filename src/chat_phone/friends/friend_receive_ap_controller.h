#pragma once

#include "core/prelude.h"

namespace TAVRO::Friend {

/// Takes every AP gift waiting, up to the day's limit. The step outlives the screen that asked
/// for it; a new receive replaces one still running.
class FriendReceiveApController {
 public:
  /// With `autoSend`, the server sends one gift back to each giver.
  void ReceiveAp(bool autoSend, Action<> onFinish);
  void Dispose();

 private:
  static Step ReceiveApProcess(bool autoSend, Action<> onFinish);

  Coroutine co;
};

}  // namespace TAVRO::Friend
