/*
 * Starts clips as playbacks; Play keeps its run to end it before the next, PlayOneShot keeps none.
 */
#include "engine/audio/audio_source.h"

namespace engine {

COMPONENT(AudioSource)

void AudioSource::Play() {
  if (playback_) playback_->ended = true;
  playback_ = clip ? Emit(clip->Start(0), true) : nullptr;
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& sound) {
  if (sound) Emit(sound->Start(0), false);
}

}  // namespace engine
