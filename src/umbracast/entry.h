#pragma once

#include "engine/base/global.h"

namespace TAVRO::SceneUmbracast {

// Stands in until the video app is built: it keeps what the app will read when it opens.
class SceneUmbracast {
 public:
  /// The movie to start with when the app opens; 0 for the app's own choice.
  static int& InitMovieId() { return engine::Global<Start>().movieId; }

 private:
  struct Start {
    int movieId = 0;
  };
};

}  // namespace TAVRO::SceneUmbracast
