#include "title/view/opening_movie_manager.h"

#include "content/movie/movie_player.h"
#include "data/save/save_data.h"
#include "engine/http/web_request.h"
#include "net/server_config.h"

namespace TAVRO::SceneTitle {
namespace {

struct MovieDownload {
  bool running = false;
};
bool& Downloading() { return Global<MovieDownload>().running; }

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
  const Path path = LocalPath();
  // The movie cache counts a copy as current by the asset list's hash in its ".h" sidecar, which
  // the movie player checks; a bundle transfer would mark the file its own way, and the player
  // would fetch the movie again.
  const auto request = WebRequest::Get(Url() + "?_v=" + Network::ServerConfig::Version());
  request->Send();
  co_await Until([&] { return request->isDone(); });
  // A failed download leaves no file, and the next start tries again.
  if (request->result() == WebRequest::Result::Success) {
    try {
      WriteFile(path, request->data());
      OrbisUtil::MoviePlayer::WriteHash(Url(), path.string());
    } catch (const FileError&) {
    }
  }
  Downloading() = false;
}

}  // namespace TAVRO::SceneTitle
