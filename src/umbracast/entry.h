#pragma once

#include "core/prelude.h"

namespace TAVRO::SceneUmbracast {

// Stands in until the video app is built: the movie to open is kept for it, and the home's icon
// table says the app is not part of the game yet.
class SceneUmbracast {
 public:
  /// The movie the video app opens at when it starts next; 0 opens its list.
  static int& InitMovieId() { return Global<StartMovie>().movieId; }

 private:
  struct StartMovie {
    int movieId = 0;
  };
};

}  // namespace TAVRO::SceneUmbracast
