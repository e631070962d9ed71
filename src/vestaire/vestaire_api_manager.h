#pragma once

#include <vector>

#include "engine/step/step.h"

namespace TAVRO::SceneVestaire {

/// The dress-up app's three requests. Each goes on the foreground queue with the usual failure
/// dialog and ends when the request has finished; what it stored is not undone on failure.
class VestaireApiManager {
 public:
  /// One choice of a character's look: a costume, picture, music or still.
  static engine::Step CallCollectionSetApi(int chara_id, int collection_id);
  /// Marks the items seen, in the order given; none sends an empty list.
  static engine::Step CallViewCollectionApi(std::vector<int> collections);
  /// The home character with his look, after the player's row has been told.
  static engine::Step CallSetCharacterApi(int id, std::vector<int> collections);
};

}  // namespace TAVRO::SceneVestaire
