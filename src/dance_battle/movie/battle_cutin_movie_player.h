#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/video/video_player.h"
#include "ui_common/card/card_movie_loader.h"

namespace TAVRO::SceneBattle {

/// Plays one card's movie in its cut-ins; the card enhance tree also holds one in its layout.
class BattleCutinMoviePlayer : public UIBase {
 public:
  using MovieStatus = Common::Card::CardMovieLoader::MovieStatus;

  /// Opens the movie at `url` and tells `onPrepared` how it went: ready, failed or timed out.
  Step Prepare(std::string url, Action<MovieStatus> onPrepared);
  /// Shows the movie from its start in `image`; nothing after a time-out.
  Step Play(Ref<RawImage> image);
  void Stop();
  void Dispose();
  bool IsFinished() const;

  MovieStatus Status = MovieStatus::None;
  std::string ErrorString;
  /// Once set it stays set, so that the card's cut-ins keep to their picture.
  bool IsError = false;

 private:
  OptionalRef<VideoPlayer> videoPlayer;
  FIELDS(BattleCutinMoviePlayer, videoPlayer)
};

}  // namespace TAVRO::SceneBattle
