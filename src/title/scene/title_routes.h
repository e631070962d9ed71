#pragma once

namespace TAVRO::SceneTitle {

/// Where the title sends the player, by the first run's step.
class TitleRoutes {
 public:
  /// Steps 0, 1, 3, 4 and 8 go on with the prologue; the rest go home.
  static bool GoesToPrologue();
  /// Between the movie and the last opening part the opening movie is fetched for the title.
  static bool DownloadsOpeningMovie();
  static void PlayHomeScene();
};

}  // namespace TAVRO::SceneTitle
