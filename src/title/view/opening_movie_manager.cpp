/*
 * Names the opening movie after the saved language and fetches it into local storage. The cache
 * path, the existence check and the download all derive from Url, so a change of language points
 * them at another file together.
 */
#include "title/view/opening_movie_manager.h"

#include "content/movie/movie_download.h"
#include "content/movie/movie_player.h"
#include "data/save/save_data.h"
#include "net/server_config.h"

namespace TAVRO::SceneTitle {
namespace {

struct OpeningDownload {
  bool running = false;
};
// One flag serves all languages: while one movie downloads, a request for another ends without
// fetching.
bool& Downloading() { return Global<OpeningDownload>().running; }

std::string FileName() {
  return fmt::format("Opening_{}.mp4", EnumName(Data::SaveData::Instance().userData.LanguageId()));
}

}  // namespace

bool OpeningMovieManager::IsDownloading() { return Downloading(); }

std::string OpeningMovieManager::Url() {
  return Network::ServerConfig::AssetUrl() + "movie/" + FileName();
}

Path OpeningMovieManager::LocalPath() { return OrbisUtil::LocalConfig::GetLocalPath(Url()); }

bool OpeningMovieManager::Exists() { return OrbisUtil::LocalConfig::Exists(Url()); }

Step OpeningMovieManager::Download() {
  if (Exists() || IsDownloading()) co_return;
  Downloading() = true;
  const std::string url = Url();
  // The server version is part of the hashed text, so the hash changes with it although the
  // address stays the same.
  const engine::Hash128 hash =
      OrbisUtil::LocalConfig::TextHash(url + Network::ServerConfig::Version());
  // A failed download leaves no file, and the next start tries again.
  co_await OrbisUtil::MovieDownload::Fetch(url, LocalPath().string(), hash);
  Downloading() = false;
}

}  // namespace TAVRO::SceneTitle
