#include "engine/audio/audio_source.h"

namespace engine {

COMPONENT(AudioSource)

void AudioSource::Play() {
  if (playback_) playback_->ended = true;
  playback_ = clip ? Emit(clip->samples(), true) : nullptr;
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& sound) {
  if (sound) Emit(sound->samples(), false);
}

}  // namespace engine
