#pragma once

#include "core/prelude.h"

namespace TAVRO::SceneBattle::Loader {

/// Prepares the movie of an animated card for its cut-ins.
class MovieLoader : public Object {
 public:
  /// Nothing for a card without its row or without a movie, or when its position has a player.
  Step LoadCardMovie(bool isPlayer, int charaNo, int charaCardId);
};

}  // namespace TAVRO::SceneBattle::Loader
