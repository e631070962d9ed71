#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/video/video_player.h"
#include "ui_common/card/card_movie_loader.h"

namespace TAVRO::Modal::Pickup {

/// The looping movie of an animated featured card.
class MoviePlayer : public UIBase {
 public:
  using MovieStatus = Common::Card::CardMovieLoader::MovieStatus;

  /// Fetches the card's movie and plays it on the surface, round and round.
  void LoadAndPlay(int cardId);
  /// Stops whatever is loading or playing and hides the surface.
  void Cancel();
  /// Opens the movie at `path` and plays it once it is ready; whatever happens, ends by telling
  /// `onPrepared` that preparing is over.
  Step Prepare(std::string path, Action<MovieStatus> onPrepared);

  bool IsShowing() const { return displayUGUI && displayUGUI->enabled(); }

 private:
  /// Ends once the movie plays or the player has reported an error.
  Step OpenAndPlay(std::string path);

  Ref<engine::VideoPlayer> mediaPlayer;
  Ref<RawImage> displayUGUI;
  FIELDS(MoviePlayer, mediaPlayer, displayUGUI)
};

}  // namespace TAVRO::Modal::Pickup
