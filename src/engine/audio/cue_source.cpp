#include "engine/audio/cue_source.h"

#include "engine/base/global.h"

namespace engine {
namespace {

struct CuePlaybackIds {
  int next = 0;
};

}  // namespace

COMPONENT(CueSource)

CuePlayback::CuePlayback(std::shared_ptr<Playback> playback)
    : playback_(std::move(playback)), id_(Global<CuePlaybackIds>().next++) {}

int64_t CuePlayback::GetTime() const {
  return status() == Status::Removed ? -1 : static_cast<int64_t>(playback_->seconds() * 1000);
}

void CuePlayback::SetPaused(bool paused) const {
  if (playback_) playback_->paused = paused;
}

void CuePlayback::Stop() const {
  if (playback_) playback_->ended = true;
}

CuePlayback CueSource::Play(const std::string& name) {
  const Ref<CueSheet> sheet = CueSheet::Find(cueSheet);
  return Begin(sheet ? sheet->FindCue(name) : nullptr);
}

CuePlayback CueSource::Play(int number) {
  const Ref<CueSheet> sheet = CueSheet::Find(cueSheet);
  return Begin(sheet ? sheet->FindCue(number) : nullptr);
}

CuePlayback CueSource::Begin(const Cue* cue) {
  if (!cue) return {};
  return CuePlayback(
      Emit(std::make_shared<DecodedPlayback>(cue->samples, startTime / 1000.0), true));
}

}  // namespace engine
