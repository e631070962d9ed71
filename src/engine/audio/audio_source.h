#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_emitter.h"

namespace engine {

/// Plays clips.
class AudioSource : public SoundEmitter {
 public:
  /// Plays `clip` from its beginning, in place of the run before.
  void Play();
  /// Plays once, on top of whatever else sounds.
  void PlayOneShot(const Ref<AudioClip>& sound);
  /// Seconds into `clip`.
  float time() const { return playback_ ? static_cast<float>(playback_->seconds()) : 0; }

  OptionalRef<AudioClip> clip;
  /// 0 the most important, 256 the least: which sources give way first where a mixer runs short of
  /// voices. This mixer never does, so every source sounds whatever its priority.
  int priority = 128;

 private:
  std::shared_ptr<Playback> playback_;
  FIELDS(AudioSource, clip)
};

}  // namespace engine
