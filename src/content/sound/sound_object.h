/*
 * Declares the object that carries a single sound: its audio source, its type and id, and whether
 * it removes itself when finished. The manager creates it, calls Init and then starts it.
 */
#pragma once

#include <string>

#include "core/behaviour/behaviour_base.h"
#include "engine/audio/audio_source.h"

namespace Sound {

ENUM(SoundType, None = 0, BGM = 1, SE = 2, MOVIE = 3)

/// One sound of the manager, on an object of its own.
class SoundObject : public BehaviourBase {
 public:
  void Init(Sound::SoundType type, std::string id);
  void Play(const Ref<AudioClip>& sound, bool loop, float volume, bool mute);
  void PlayOneShot(const Ref<AudioClip>& sound, bool loop, float volume, bool mute);
  void Stop();
  void Pause();
  void UnPause();

  const Ref<AudioSource>& Source() const { return source; }
  bool IsPlaying() const { return source && source->isPlaying(); }
  bool IsMute() const { return source && source->mute; }
  void SetIsMute(bool mute);
  // Fades start from this value.
  float Volume() const { return source ? source->volume : 0; }
  void SetVolume(float volume);

  // The member hides the enum's name inside the class, hence the Sound:: prefix.
  Sound::SoundType SoundType = Sound::SoundType::None;
  std::string Id;
  bool IsDestroyIfFinished = false;

 private:
  void Awake() override;
  void Update() override;
  void SetUp(const Ref<AudioClip>& sound, bool loop, float volume, bool mute);

  OptionalRef<AudioSource> source;
  OptionalRef<AudioClip> clip;
  FIELDS(SoundObject, source, clip)
};

}  // namespace Sound
