#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/render/texture.h"
#include "net/records/target_access.h"

namespace TAVRO::Network::Api {
class Base;
}

namespace TAVRO::Friend {

/// Helpers that the friend screens share.
class Utility {
 public:
  /// Where the how-to-get dialog of a player's icon opens; the phone sets it to its root.
  static Ref<Transform>& TransModalParent() { return Global<Parent>().transform; }

  /// The small picture of that icon collection; none on a failure.
  static void LoadUserIconSmallTexture(int setIconCollectionId, Action<Ref<Texture>> onFinished);
  /// Tells where the icon of that collection can be obtained. The dialog outlives the caller.
  static void OpenHowToGetReward(int collectionId,
                                 Shared<Network::Response::TargetAccess> targetAccess);
  /// How long ago the player last logged in, as "3 days ago" or "5 hours ago". False, with an
  /// empty text, for a time that is missing or not a server date-time.
  static bool TryToLocalizeLastLoginTime(const std::string& lastLoginTimeString,
                                         std::string& result);
  /// Whether the server carried out a finished request. The network layer shows its failure
  /// dialog for a lost connection but not for a refusal: a refusal shows it here, and the step
  /// ends when the player has answered it.
  static StepOf<bool> CheckOutcome(Ref<Network::Api::Base> request);

 private:
  struct Parent {
    Ref<Transform> transform;
  };
};

}  // namespace TAVRO::Friend
