#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Modal {

/// Asks, then deletes every downloaded cache but the texts, says so and restarts the game. The
/// deletion waits while IsClearCacheWait, so that a screen can keep it from running under its own
/// downloads.
class ModalCacheClear {
 public:
  /// `runningPrefab`, when given, is shown while the caches are deleted.
  static void Open(std::string title, std::string sentence, std::string negativeButtonText,
                   std::string positiveButtonText, Ref<GameObject> runningPrefab = nullptr,
                   bool bEnableBgButton = true);
  /// The procedure, run on the scene manager's host so that it outlives the dialog.
  static Action<> ClearCache(Ref<GameObject> runningPrefab);
  static bool IsClearCacheWait();
  static void SetIsClearCacheWait(bool wait);

 private:
  static Step ClearProc(Ref<GameObject> runningPrefab);
};

}  // namespace TAVRO::Modal
