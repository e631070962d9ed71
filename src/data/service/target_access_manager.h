#pragma once

#include "data/rows.h"
#include "engine/step/step.h"
#include "net/enums/home.h"
#include "net/records/target_access.h"

namespace TAVRO::Data {

/// Where things can be obtained, per scene, for the "how to get" dialogs.
class TargetAccessManager {
 public:
  /// Empties the scene's entry and fetches it in the background. A failure leaves the entry
  /// empty, so that the next wait asks again.
  static void Send(Network::SceneType sceneType, int cardId);
  /// Waits under the loading overlay for the entry, fetching it if nothing is on its way.
  static engine::Step WaitRequest(Network::SceneType sceneType);
  static Shared<Response::TargetAccess> Get(Network::SceneType sceneType);
  static void Reset();
};

}  // namespace TAVRO::Data
