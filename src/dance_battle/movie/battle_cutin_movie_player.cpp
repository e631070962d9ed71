/*
 * Wraps a video player for one card's cut-in movie. Prepare opens the movie and waits for
 * whichever comes first, readiness, an error or a time-out, and records the outcome in Status;
 * Play, Stop and IsFinished then work on the opened movie. Dispose lets go of the player, after
 * which Prepare and Play end in ErrorVideo.
 */
#include "dance_battle/movie/battle_cutin_movie_player.h"

#include <stdexcept>

#include "core/scene/scene_manager.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleCutinMoviePlayer)

namespace {

// Shared by the listeners, the time-out watch and the waiting coroutine, so a callback that
// arrives after Prepare has ended still writes to live memory.
struct Preparation {
  bool ready = false;
  bool timedOut = false;
  bool failed = false;
};

void Report(const std::string& message) {
  Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(message));
}

}  // namespace

Step BattleCutinMoviePlayer::Prepare(std::string url, Action<MovieStatus> onPrepared) {
  Status = MovieStatus::None;
  ErrorString.clear();
  if (!videoPlayer) {
    Status = MovieStatus::ErrorVideo;
    if (onPrepared) onPrepared(Status);
    co_return;
  }
  Status = MovieStatus::NowPreparing;
  const auto state = MakeShared<Preparation>();
  // Drops the listeners of an earlier Prepare, whose state nobody waits on any more. The new ones
  // are attached before Open, so an event raised while opening is not missed.
  videoPlayer->prepareCompleted.RemoveAllListeners();
  videoPlayer->errorReceived.RemoveAllListeners();
  videoPlayer->prepareCompleted.AddListener({this, [state] { state->ready = true; }});
  // Stays attached after Prepare, so an error during playback still updates ErrorString and is
  // reported, though Status does not change.
  videoPlayer->errorReceived.AddListener({this, [this, state](std::string message) {
                                            state->failed = true;
                                            ErrorString = message;
                                            Report(
                                                "[BattleCutinMoviePlayer.Prepare] "
                                                "videoPlayer.errorReceived. error=" +
                                                message);
                                          }});
  videoPlayer->Open(url);
  const Coroutine watch =
      OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OrbisUtil::MoviePlayer::CheckTimeOut(
          {kNoOwner, [state](bool timedOut) { state->timedOut = timedOut; }}));
  co_await Until([&] { return state->ready || state->failed || state->timedOut; });
  watch.Stop();
  // The order settles ties: a failure outweighs readiness, and readiness outweighs a time-out that
  // fell in the same wait.
  if (state->failed) {
    Status = MovieStatus::ErrorVideo;
    if (onPrepared) onPrepared(Status);
    IsError = true;
  } else if (!state->ready) {
    Report("[BattleCutinMoviePlayer.Prepare] Loading Timeout");
    Status = MovieStatus::TimeOut;
    if (onPrepared) onPrepared(Status);
    IsError = true;
  } else {
    Status = MovieStatus::FinishPrepare;
    if (onPrepared) onPrepared(Status);
  }
}

Step BattleCutinMoviePlayer::Play(Ref<RawImage> image) {
  if (!videoPlayer || !image) {
    Status = MovieStatus::ErrorVideo;
    co_return;
  }
  if (Status == MovieStatus::TimeOut) co_return;
  videoPlayer->targetImage = image;
  // The same movie may be shown more than once, so each showing starts by rewinding.
  videoPlayer->Seek(0);
  videoPlayer->Play();
}

void BattleCutinMoviePlayer::Stop() {
  if (!videoPlayer) return;
  videoPlayer->Stop();
  videoPlayer->Seek(0);
}

// Leaves IsError as it is, so a card whose movie failed remains marked.
void BattleCutinMoviePlayer::Dispose() {
  if (videoPlayer) {
    videoPlayer->Stop();
    videoPlayer = nullptr;
  }
  Status = MovieStatus::None;
}

// Without a player this is true, so code waiting for the end of the movie does not wait forever.
bool BattleCutinMoviePlayer::IsFinished() const {
  return !videoPlayer || !videoPlayer->isPlaying();
}

}  // namespace TAVRO::SceneBattle
