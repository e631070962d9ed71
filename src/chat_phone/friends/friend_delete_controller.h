#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Friend {

/// Removes a friend once the player has confirmed it in the delete dialog. The step outlives the
/// screen that asked; a new delete replaces one still running, and its open dialog.
class FriendDeleteController {
 public:
  /// `onFinish` learns whether the friend was removed.
  void Delete(int friendId, std::string modalPath, Action<bool> onFinish);
  void Dispose();

 private:
  static Step DeleteProc(int friendId, std::string modalPath, Action<bool> onFinish,
                         Shared<Ref<GameObject>> modal);

  Coroutine co;
  Shared<Ref<GameObject>> modal = MakeShared<Ref<GameObject>>();
};

}  // namespace TAVRO::Friend
