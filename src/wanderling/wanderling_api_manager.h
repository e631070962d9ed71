#pragma once

#include <vector>

#include "core/prelude.h"

namespace TAVRO::SceneWanderling {

/// The re-run app's five requests. Each shows the request layer's dialog and resends when it
/// fails; the replies land in the response cache, from which the screens read.
class WanderlingApiManager {
 public:
  static Step RevivalList(bool isLoadingView);
  /// `endAct` runs once the reply is in.
  static Step RevivaDetail(int eventId, Action<> endAct, bool isLoadingView);
  /// Item 0 is the free start. Afterwards the cached list's row of the event carries the new close
  /// date. True when the server started the re-run: a refused start must leave everything as it
  /// was, so the caller needs to know.
  static StepOf<bool> RevivalStart(int eventId, int itemId, bool isLoadingView);
  static Step viewRevival(std::vector<int> eventIds);
  static Step EventSelectRevival(std::vector<int> eventIds);
};

}  // namespace TAVRO::SceneWanderling
