#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/bundle/hash128.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/video/video_player.h"

namespace OrbisUtil {

/// The movie cache: a movie is kept under a digest of its key in the asset list, unchanged, with a
/// ".h" sidecar that holds its hash in that list.
class LocalConfig {
 public:
  struct ThreadArgs {
    Path path;
    bool bFinished = false;
  };

  static std::string MovieSavePath();
  static std::string GetLocalPath(const std::string& url);
  static bool Exists(const std::string& url);
  static Step DeleteCache();
  /// The 128-bit digest the cache names its files by, of any text.
  static engine::Hash128 TextHash(std::string_view text);
};

/// One movie at a time, from a cached file or a URL: prepares it, gives up after 10 seconds
/// without readiness, reports the player's events and plays it into a display.
///
/// A cookie and the stream credential go only to the content server's own host, and only with the
/// movie they were given for. A movie's address comes from a server record; sent wherever it
/// points, or kept on the player for the next movie, the built-in credential and the signed cookie
/// would go to any host a record names.
class MoviePlayer : public engine::Object {
 public:
  NESTED_ENUM(MovieStatus, None = 0, NowPreparing = 1, FinishPrepare = 2, ErrorVideo = 3,
              Playing = 4, TimeOut = 5)

  static constexpr float kTimeOutSeconds = 10;
  /// The setting that holds the stream credential.
  static constexpr char kCredentialSetting[] = "movie_credential";

  void Init(const Ref<Transform>& parent = nullptr);
  Step Prepare(std::string url, std::string cookie = {});
  Step Play(Ref<GameObject> placeholder, Ref<engine::RawImage> display, bool bSetSize);
  void Pause();
  void Stop();
  void Dispose();

  bool IsPlaying() const { return mediaPlayer && mediaPlayer->isPlaying(); }
  bool IsStalling() const { return mediaPlayer && mediaPlayer->isStalled(); }
  float Progress() const;
  void SetProgress(float fraction);
  int Width() const { return mediaPlayer ? mediaPlayer->width() : 0; }
  int Height() const { return mediaPlayer ? mediaPlayer->height() : 0; }
  double CurrentTime() const { return mediaPlayer ? mediaPlayer->time() : 0; }
  double MovieTime() const { return mediaPlayer ? mediaPlayer->length() : 0; }
  std::string Subtitle() const { return mediaPlayer ? mediaPlayer->subtitle() : ""; }
  const OptionalRef<engine::VideoPlayer>& MediaPlayer() const { return mediaPlayer; }

  static bool IsCaptured() { return false; }
  /// Blocks screen capture where the platform can; the desktop cannot, so the flag goes nowhere.
  static void SetSecure(bool /*flag*/) {}
  static Step CheckTimeOut(Action<bool> callback);
  /// Calls back once the signed cookie's policy has expired; never for a cookie it cannot read.
  static Step CheckExpire(std::string cookie, Action<> callback);
  static bool IsNeedDownload(const std::string& url, const std::string& file);
  static void WriteHash(const std::string& url, const std::string& file);
  /// The movie's path in the asset list: its URL without the content server's address. A URL of
  /// another host is its own key.
  static std::string AssetListKeyOf(const std::string& url);
  /// The crash keys' counters; a restart keeps them.
  static int StaticErrorCount() { return staticErrorCount; }

  Action<> OnError, OnFinished, OnMetadataReady, OnStalled, OnUnstalled, OnFinisedSeeking;
  bool IsFinish = false;
  MovieStatus Status = MovieStatus::None;
  std::string ErrorString;
  std::string OriginUrl;
  int errorCount = 0;

 private:
  Step PrepareCommon(std::string url, std::string cookie);
  void Listen();
  void ReportTimeOut(const std::string& url);

  OptionalRef<engine::VideoPlayer> mediaPlayer;
  Coroutine coTimeOut;
  std::string lastEventName;
  bool ready_ = false;
  bool timedOut_ = false;
  static inline std::string keepOriginUrl;
  static inline int staticErrorCount = 0;
};

}  // namespace OrbisUtil
