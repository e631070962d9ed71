#pragma once

#include <optional>
#include <string>

#include "content/bundles/www.h"
#include "content/movie/movie_player.h"
#include "core/behaviour/behaviour_base.h"

namespace TAVRO::Common::Card {

/// Fetches a character card's movie into the movie cache (or takes the cached copy) and hands it to
/// the caller's player, with the failure, time-out and retry dialogs. At most one card-movie
/// download runs at a time; a newer one cancels it. The steps run where the caller runs them, so
/// closing the caller's screen ends them, retries included.
class CardMovieLoader {
 public:
  using MovieStatus = OrbisUtil::MoviePlayer::MovieStatus;
  /// Prepares the caller's player for a path (a URL or a local file) and reports the outcome
  /// through the callback before its step ends.
  using PrepareProcess = Func<Step, std::string, Action<MovieStatus>>;
  /// Told (retry, skip) when an attempt ends.
  using OnRetry = Action<bool, bool>;

  /// A failed download is tried again after this pause.
  static constexpr float kDownloadRetryPauseSeconds = 2;

  /// The content address + "movie/CardMovie_{0}.mp4", {0} being the card's code.
  static std::string UrlFormat();

  /// The movie of a character card; nothing without its master row. With a host, the attempts run
  /// on it and end with it. `bNoError` ends silently where a dialog would open.
  static Step Load(PrepareProcess prepareProc, int charaCardId, bool bStreaming = false,
                   Ref<BehaviourBase> host = nullptr, bool bNoError = false);
  /// The movie at `path`, tried again while an attempt asks for it.
  static Step _Load(PrepareProcess prepareProc, std::string path, bool bStreaming, bool bNoError);
  /// One attempt: the download into the cache when needed, then the preparation.
  static Step PrepareMovie(PrepareProcess prepareProc, std::string path, bool bStreaming,
                           OnRetry onRetry, bool bNoError);

 private:
  static Step ShowFailed();
  /// How the download ended; nothing when a newer card-movie download took the slot meanwhile.
  static StepOf<std::optional<AssetBundles::AssetBundleError>> Download(std::string url,
                                                                        std::string localPath);
  static Step ShowDownloadFailed(AssetBundles::AssetBundleError error);
  static OptionalRef<AssetBundles::WWW>& www();
};

}  // namespace TAVRO::Common::Card
