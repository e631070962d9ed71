#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::SceneTitle {

/// The opening movie in the player's language, fetched once into the movie cache so that the title
/// can play it.
class OpeningMovieManager {
 public:
  static bool IsDownloading();
  /// Below the content address: movie/Opening_<Language>.mp4.
  static std::string Url();
  static bool Exists();
  /// Ends at once when the movie is cached or another download runs.
  static Step Download();

  /// Where the cached movie lies.
  static Path LocalPath();
};

}  // namespace TAVRO::SceneTitle
