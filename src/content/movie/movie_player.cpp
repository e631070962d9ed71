/*
 * Keeps movies in a cache folder under digest names and drives one engine video player through
 * opening, waiting and playing. Prepare opens the movie and waits until a listener reports
 * readiness or an error, or the timer runs out; the result is left in Status, which Play reads.
 * The listeners, the timer and the wait work together only through ready_, timedOut_ and
 * ErrorString, which are reset for each movie. The static helpers link a cached file to the asset
 * list: WriteHash stores its hash and IsNeedDownload compares it.
 */
#include "content/movie/movie_player.h"

#include <filesystem>
#include <regex>

#include "content/bundles/asset_list.h"
#include "core/crypt/base64.h"
#include "core/crypt/md5.h"
#include "core/scene/scene_manager.h"
#include "engine/base/global.h"
#include "engine/base/settings.h"
#include "engine/http/url.h"
#include "engine/step/background.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"

namespace OrbisUtil {
namespace {

using Crashlytics = TAVRO::Util::Ad::Event::Manager;
using TAVRO::Network::ServerConfig;

// Made on first use and dropped with the rest of the process's state.
struct MovieCacheFolder {
  std::string path;
};

// The content server's own host, the only one that gets the stream's secrets.
bool IsTrustedHost(const std::string& url) {
  const std::string host = engine::UrlHost(url);
  // Two empty hosts would compare equal, so a URL without a host has to be ruled out first.
  return !host.empty() && host == engine::UrlHost(ServerConfig::AssetUrl());
}

}  // namespace

std::string LocalConfig::MovieSavePath() {
  std::string& folder = engine::Global<MovieCacheFolder>().path;
  // The trailing slash is part of the value, since GetLocalPath appends the file name directly.
  if (folder.empty()) folder = (engine::DataDir() / Crypt::MD5::Hash("movie")).string() + "/";
  return folder;
}

std::string LocalConfig::GetLocalPath(const std::string& url) {
  // The query is cut off only to find the extension: "movies/clip.mp4?v=1.2" gives ".mp4", not
  // ".2". The digest below still covers the URL with its query.
  const std::string path = url.substr(0, url.find('?'));
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  const std::string extension =
      dot != path.npos && (slash == path.npos || dot > slash) ? path.substr(dot) : "";
  // Named without the content server's address: the local server's port changes at each start,
  // and a name made with it would fetch and keep the same movie again each time.
  return MovieSavePath() + Crypt::MD5::Hash(MoviePlayer::AssetListKeyOf(url)) + extension;
}

bool LocalConfig::Exists(const std::string& url) {
  // With an error code the check does not throw; a failure counts as a missing file.
  std::error_code ignored;
  return std::filesystem::exists(GetLocalPath(url), ignored);
}

engine::Hash128 LocalConfig::TextHash(std::string_view text) {
  return engine::Hash128::Parse(Crypt::MD5::Hash(text)).value_or(engine::Hash128());
}

Step LocalConfig::DeleteCache() {
  // The folder is worked out before the work moves to the background, so the shared string behind
  // MovieSavePath() is not touched from there.
  co_await InBackground([folder = Path(MovieSavePath())] {
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) return;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, failure)) {
      // Only regular files go, and the folders stay. A file that cannot be removed is skipped and
      // the loop goes on.
      if (file.is_regular_file(failure)) std::filesystem::remove(file.path(), failure);
    }
  });
}

std::string MoviePlayer::AssetListKeyOf(const std::string& url) {
  const std::string server = ServerConfig::AssetUrl();
  // Without a server address there is nothing to strip, and the URL is its own key.
  return server.empty() ? url : Replace(url, server, "");
}

bool MoviePlayer::IsNeedDownload(const std::string& url, const std::string& file) {
  std::error_code ignored;
  const std::string sidecar = file + ".h";
  // A movie without its sidecar has no known hash, so it counts as outdated even though the file
  // is there.
  if (!std::filesystem::exists(file, ignored) || !std::filesystem::exists(sidecar, ignored))
    return true;
  return AssetList::IsNeedDownload(AssetListKeyOf(url), Trim(ReadFile(sidecar).value_or("")));
}

void MoviePlayer::WriteHash(const std::string& url, const std::string& file) {
  const std::string hash = AssetList::GetHash(AssetListKeyOf(url));
  // A movie for which the list has no hash gets no sidecar from here.
  if (hash.empty()) return;
  // A failed write does not fail the movie: with no sidecar present, IsNeedDownload simply asks
  // for it again.
  try {
    WriteFile(file + ".h", hash);
  } catch (const FileError&) {
  }
}

void MoviePlayer::Init(const Ref<Transform>& parent) {
  // A second call keeps the existing player and ignores the new parent. Listen therefore runs once
  // per player, and no event is handled twice.
  if (mediaPlayer) return;
  mediaPlayer = GameObject::Create("MoviePlayer", parent)->AddComponent<engine::VideoPlayer>();
  Listen();
}

// Each listener first notes its event in lastEventName, which ReportTimeOut sends to show how far
// the movie got.
void MoviePlayer::Listen() {
  engine::VideoPlayer& player = *mediaPlayer;
  player.metadataReady.AddListener({this, [this] {
                                      lastEventName = "MetaDataReady";
                                      OnMetadataReady();
                                    }});
  player.prepareCompleted.AddListener({this, [this] {
                                         lastEventName = "ReadyToPlay";
                                         ready_ = true;
                                       }});
  player.started.AddListener({this, [this] { lastEventName = "Started"; }});
  player.loopPointReached.AddListener({this, [this] {
                                         lastEventName = "FinishedPlaying";
                                         // A handler of OnFinished still sees IsFinish as false;
                                         // it turns true once the handler has returned.
                                         OnFinished();
                                         IsFinish = true;
                                       }});
  player.errorReceived.AddListener(
      {this, [this](std::string message) {
         lastEventName = "Error";
         // Stored before OnError runs, so the handler can read it. A non-empty text here also ends
         // the wait in PrepareCommon.
         ErrorString = message;
         Crashlytics::CrashlyticsLogException(std::runtime_error(
             "[OrbisUtil.MoviePlayer._PrepareCommon] mediaPlayer error=" + message));
         OnError();
       }});
  player.stalled.AddListener({this, [this] {
                                lastEventName = "Stalled";
                                OnStalled();
                              }});
  player.unstalled.AddListener({this, [this] {
                                  lastEventName = "Unstalled";
                                  OnUnstalled();
                                }});
  player.seekCompleted.AddListener({this, [this] {
                                      lastEventName = "FinishedSeeking";
                                      OnFinisedSeeking();
                                    }});
}

Step MoviePlayer::Prepare(std::string url, std::string cookie) {
  if (!mediaPlayer) Init();
  Status = MovieStatus::None;
  IsFinish = false;
  // Only a web address gets the version query; added to a cached file's path, it would name a
  // different file.
  if (url.starts_with("http")) url += "?_v=" + ServerConfig::Version();
  // The engine's player neither opens nor starts by itself: there is nothing to switch off.
  co_await PrepareCommon(std::move(url), std::move(cookie));
}

Step MoviePlayer::PrepareCommon(std::string url, std::string cookie) {
  Status = MovieStatus::NowPreparing;
  // Cleared before Open, because the wait below tests these values: an error or a ready flag left
  // from the previous movie would end it at once.
  ErrorString.clear();
  lastEventName.clear();
  ready_ = timedOut_ = false;
  // Built afresh for each movie, so that nothing carries over to the next one.
  std::vector<std::string> headers;
  if (!cookie.empty() && IsTrustedHost(url)) {
    headers = {"Cookie: " + cookie,
               "Authorization: Basic " + engine::Settings::Get(kCredentialSetting)};
  }
  mediaPlayer->Open(url, std::move(headers));
  // The timer runs beside the wait as a coroutine of its own. The bool it passes is ignored; the
  // call alone means that time is up.
  coTimeOut = Scene::SceneManager::StartCoroutineByInstance(
      CheckTimeOut({this, [this](bool) { timedOut_ = true; }}));
  co_await While([this] { return !ready_ && !timedOut_ && ErrorString.empty(); });
  // Stopped on every outcome, or the timer could still set timedOut_ while the next movie is being
  // prepared.
  coTimeOut.Stop();
  // The order decides when several flags are set by the time the wait wakes: an error wins over a
  // timeout, and a timeout over readiness.
  if (!ErrorString.empty()) {
    Status = MovieStatus::ErrorVideo;
  } else if (timedOut_) {
    ReportTimeOut(url);
    Status = MovieStatus::TimeOut;
  } else {
    Status = MovieStatus::FinishPrepare;
  }
}

void MoviePlayer::ReportTimeOut(const std::string& url) {
  // The opened URL may carry the version query, so OriginUrl is the preferred name when the caller
  // has set it.
  const std::string name = OriginUrl.empty() ? url : OriginUrl;
  // staticErrorCount counts timeouts in a row for one movie across all players, while errorCount
  // counts those of this player. If one new player times out on A, A and B, the first goes 1, 2, 1
  // and the second 1, 2, 3.
  if (keepOriginUrl.empty() || keepOriginUrl != name) {
    staticErrorCount = 0;
    keepOriginUrl = name;
  }
  ++staticErrorCount;
  ++errorCount;
  Crashlytics::CrashlyticsSetCustomKey("MoviePlayer_try1", std::to_string(staticErrorCount));
  Crashlytics::CrashlyticsSetCustomKey("MoviePlayer_try2", std::to_string(errorCount));
  Crashlytics::CrashlyticsSetCustomKey("MoviePlayer_progress", lastEventName);
  Crashlytics::CrashlyticsSetCustomKey("MoviePlayer_file", name);
  Crashlytics::CrashlyticsLogException(
      std::runtime_error("[OrbisUtil.MoviePlayer._PrepareCommon] Loading Timeout"));
}

Step MoviePlayer::Play(Ref<GameObject> placeholder, Ref<engine::RawImage> display, bool bSetSize) {
  if (!mediaPlayer) {
    Status = MovieStatus::ErrorVideo;
    co_return;
  }
  if (Status == MovieStatus::TimeOut) co_return;
  // Pause leaves Status at Playing, so a further Play only resumes and does not touch the display.
  // Prepare resets Status, which sends the next movie down the full path.
  if (Status == MovieStatus::Playing) {
    mediaPlayer->Play();
    co_return;
  }
  if (display) mediaPlayer->targetImage = display;
  mediaPlayer->Play();
  // The placeholder stays for one more frame after the start, then gives way to the display in the
  // same step.
  co_await NextFrame();
  if (placeholder) placeholder->SetActive(false);
  if (display) {
    display->gameObject()->SetActive(true);
    // A size of 0 means that the player does not know it; applying it would collapse the display.
    if (bSetSize && Width() > 0 && Height() > 0)
      display->transform()->SetSize(Vec2(Width(), Height()));
  }
  Status = MovieStatus::Playing;
}

void MoviePlayer::Pause() {
  if (mediaPlayer) mediaPlayer->Pause();
}

void MoviePlayer::Stop() {
  if (mediaPlayer) mediaPlayer->Stop();
}

void MoviePlayer::Dispose() {
  if (mediaPlayer) Destroy(mediaPlayer->gameObject());
  // With the pointer cleared, the getters return their idle values and the next Prepare creates a
  // new player through Init.
  mediaPlayer = nullptr;
  coTimeOut.Stop();
  Status = MovieStatus::None;
}

float MoviePlayer::Progress() const {
  // The length is 0 without a player, and the test avoids dividing by it. At 30 of 120 seconds the
  // result is 0.25.
  const double duration = MovieTime();
  return duration > 0 ? static_cast<float>(CurrentTime() / duration) : 0;
}

void MoviePlayer::SetProgress(float fraction) {
  // A fraction of 0.5 in a movie of 120 seconds seeks to 60. The fraction is not clamped here.
  if (mediaPlayer) mediaPlayer->Seek(MovieTime() * fraction);
}

Step MoviePlayer::CheckTimeOut(Action<bool> callback) {
  co_await Seconds(kTimeOutSeconds);
  callback(true);
}

Step MoviePlayer::CheckExpire(std::string cookie, Action<> callback) {
  if (cookie.empty()) co_return;
  std::smatch policy;
  // The value must be followed by ";" to be found; without a match the step ends and the callback
  // does not run.
  const std::regex policyPattern("CloudFront-Policy=([^;]+);");
  if (!std::regex_search(cookie, policy, policyPattern) || policy[1].length() == 0) co_return;
  // CloudFront writes "=" as "_" in its cookies, so the Base64 padding is restored before
  // decoding.
  const std::string json = Crypt::Base64Decode(Replace(policy[1].str(), "_", "="));
  std::smatch epoch;
  // From "DateLessThan":{"AWS:EpochTime":2000} this captures 2000, with or without spaces between
  // the parts.
  const std::regex epochPattern(R"re("DateLessThan"\s*:\s*\{\s*"AWS:\s*EpochTime"\s*:\s*(\d+))re");
  if (!std::regex_search(json, epoch, epochPattern)) co_return;
  const std::optional<int64_t> expiry = ParseLong(epoch[1].str());
  if (!expiry) co_return;
  // Compares with the UTC clock instead of sleeping for a computed time. With an expiry of 2000 it
  // still waits at 1999 and calls back at 2000; a policy already past calls back without waiting
  // for the clock.
  co_await While([&] { return DateTime::UtcNow().ToUnixSeconds() < *expiry; });
  callback();
}

}  // namespace OrbisUtil
