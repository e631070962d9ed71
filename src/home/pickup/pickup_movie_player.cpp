/*
 * Loads a card's movie and plays it on the surface. LoadAndPlay hands Prepare to the loader, which
 * gives it a path; OpenAndPlay then waits on flags that the player's events set. The surface is
 * hidden at the start and shown only once playback has begun.
 */
#include "home/pickup/pickup_movie_player.h"

#include "platform/analytics/event_manager.h"

namespace TAVRO::Modal::Pickup {

using Common::Card::CardMovieLoader;

COMPONENT(MoviePlayer)

namespace {

/// What the player's events have told of one opening.
struct PrepareState {
  bool ready = false;
  /// Apart from the message, which a player may leave empty: the wait must end on any error.
  bool failed = false;
  std::string error;
};

}  // namespace

void MoviePlayer::LoadAndPlay(int cardId) {
  // An earlier card's coroutines are stopped first, so that they do not go on to open their movie
  // over this one.
  StopAllCoroutines();
  displayUGUI->SetEnabled(false);
  StartCoroutine(CardMovieLoader::Load({this, &MoviePlayer::Prepare}, cardId, false,
                                       Ref<BehaviourBase>(this), true));
}

void MoviePlayer::Cancel() {
  StopAllCoroutines();
  displayUGUI->SetEnabled(false);
}

Step MoviePlayer::Prepare(std::string path, Action<MovieStatus> onPrepared) {
  if (mediaPlayer && displayUGUI) co_await OpenAndPlay(std::move(path));
  // Also reached after a player error or without a player or surface, so FinishPrepare does not
  // mean that the movie is playing.
  if (onPrepared) onPrepared(MovieStatus::FinishPrepare);
}

Step MoviePlayer::OpenAndPlay(std::string path) {
  // Shared because the listeners stay registered after this step has ended and still write to it.
  const auto state = std::make_shared<PrepareState>();
  // Each opening adds its own listeners; left in place, old ones would seek and log once more per
  // movie opened.
  mediaPlayer->prepareCompleted.RemoveAllListeners();
  mediaPlayer->loopPointReached.RemoveAllListeners();
  mediaPlayer->errorReceived.RemoveAllListeners();
  mediaPlayer->prepareCompleted.AddListener({this, [state] { state->ready = true; }});
  mediaPlayer->loopPointReached.AddListener({this, [this] { mediaPlayer->Seek(0); }});
  mediaPlayer->errorReceived.AddListener(
      {this, [state](std::string message) {
         state->failed = true;
         state->error = message;
         Util::Ad::Event::Manager::CrashlyticsLogException(
             std::runtime_error("[Pickup.MoviePlayer.Prepare] "
                                "videoPlayer.errorReceived. error=" +
                                message));
       }});
  // Looping is done by the loopPointReached listener, which seeks back to 0.
  mediaPlayer->isLooping = false;
  mediaPlayer->Open(path);
  co_await While([state] { return !state->ready && !state->failed; });
  if (state->ready) {
    mediaPlayer->targetImage = displayUGUI;
    mediaPlayer->Play();
    co_await NextFrame();
    displayUGUI->SetEnabled(true);
  }
}

}  // namespace TAVRO::Modal::Pickup
