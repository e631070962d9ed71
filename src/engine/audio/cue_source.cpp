/*
 * Plays cues through runs that a source and its CuePlayback handles share. Begin queues a run,
 * TryStart gives it a held playback once its sheet has loaded, and LateUpdate lets that playback
 * go. A handle reads its status from the run: Prep while it waits or is held, then Playing, then
 * Removed once it is stopped or has ended.
 */
#include "engine/audio/cue_source.h"

#include <cmath>

#include "engine/base/global.h"

namespace engine {
namespace {

struct CuePlaybackIds {
  int next = 0;
};

}  // namespace

COMPONENT(CueSource)

CuePlayback::Status CuePlayback::status() const {
  // Checked before the playback, since a run can be stopped without ever having had one.
  if (!run_ || run_->stopped) return Status::Removed;
  if (!run_->playback || run_->playback->held) return Status::Prep;
  return run_->playback->ended ? Status::Removed : Status::Playing;
}

int64_t CuePlayback::GetTime() const {
  const Status now = status();
  if (now == Status::Removed) return -1;
  if (now == Status::Prep) return std::llround(run_->startSeconds * 1000);
  return static_cast<int64_t>(PlayingSeconds() * 1000);
}

double CuePlayback::GetSeconds() const {
  const Status now = status();
  if (now == Status::Removed) return -1;
  return now == Status::Prep ? run_->startSeconds : PlayingSeconds();
}

double CuePlayback::PlayingSeconds() const {
  const Playback& playback = *run_->playback;
  const double heard = static_cast<double>(playback.framesHeard()) / Samples::kRate;
  const double seconds = run_->startSeconds + run_->clock.Read(heard, !playback.paused);
  // A loop begins the cue again; a cue that ends does so at its length.
  const double length = run_->lengthSeconds;
  // With a length of 60, a start at 50 and 15 heard, the sum of 65 becomes 5 in a loop and 60
  // without one. A length of 0 sets no bound.
  if (length <= 0) return seconds;
  return playback.loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

int64_t CuePlayback::GetLength() const {
  return run_ ? std::llround(run_->lengthSeconds * 1000) : 0;
}

void CuePlayback::SetPaused(bool paused) const {
  if (!run_) return;
  // Kept in the run too, so that a pause set while the sheet loads reaches the playback that
  // TryStart makes.
  run_->paused = paused;
  if (run_->playback) run_->playback->paused = paused;
}

void CuePlayback::Stop() const {
  if (!run_) return;
  run_->stopped = true;
  if (run_->playback) run_->playback->ended = true;
}

void CueSource::Stop() {
  SoundEmitter::Stop();
  // The emitter does not know of runs that have no playback yet, so they are marked here or their
  // handles would stay in Prep.
  for (const Waiting& waiting : prep_) waiting.run->stopped = true;
  prep_.clear();
}

CuePlayback CueSource::Begin(CueKey cue) {
  auto run = std::make_shared<CuePlayback::Run>();
  run->id = Global<CuePlaybackIds>().next++;
  // Milliseconds to seconds, with a negative start taken as 0.
  run->startSeconds = std::max(startTime, 0) / 1000.0;
  Waiting waiting{run, cueSheet, std::move(cue)};
  if (!isActiveAndEnabled()) {
    run->stopped = true;
  } else {
    TryStart(waiting);
    // A run that already has its playback is queued too, as LateUpdate is what releases it.
    if (!run->stopped) prep_.push_back(std::move(waiting));
  }
  return CuePlayback(run);
}

void CueSource::TryStart(const Waiting& waiting) {
  CuePlayback::Run& run = *waiting.run;
  const Ref<CueSheet> sheet = CueSheet::Find(waiting.sheet);
  // Leaves the run untouched, to be tried again in the next LateUpdate. A missing sheet or cue
  // stops it for good.
  if (sheet && sheet->IsLoading()) return;
  const Cue* cue =
      sheet ? std::visit([&](const auto& key) { return sheet->FindCue(key); }, waiting.cue)
            : nullptr;
  if (!cue) {
    run.stopped = true;
    return;
  }
  std::shared_ptr<Playback> playback = cue->Start(run.startSeconds);
  // Held and paused are set before Emit, so that nothing sounds too early.
  playback->held = true;
  playback->paused = run.paused;
  run.lengthSeconds = cue->seconds;
  // Where the playback really begins, which may differ from the request: a streamed cue clamps it
  // to its length.
  run.startSeconds = playback->seconds();
  run.playback = Emit(std::move(playback), true);
}

void CueSource::LateUpdate() {
  SoundEmitter::LateUpdate();
  std::erase_if(prep_, [this](const Waiting& waiting) {
    // A run that gets its playback here is released in the same pass.
    if (!waiting.run->playback) TryStart(waiting);
    if (waiting.run->stopped) return true;
    if (!waiting.run->playback) return false;
    waiting.run->playback->held = false;
    return true;
  });
}

}  // namespace engine
