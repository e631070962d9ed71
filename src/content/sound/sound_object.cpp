/*
 * Drives one AudioSource for the sound manager. Init sets the type and id, then Play or
 * PlayOneShot copies the settings to the source and starts it. Controls such as pausing and volume
 * do nothing while there is no source.
 */
#include "content/sound/sound_object.h"

namespace Sound {
namespace {

// Music is the last to give way.
constexpr int kBgmPriority = 0;
constexpr int kOtherPriority = 128;

}  // namespace

COMPONENT(SoundObject)

void SoundObject::Awake() { source = gameObject()->GetOrAddComponent<AudioSource>(); }

void SoundObject::Update() {
  // Music leaves the flag unset, so its object survives a stop and can be reused.
  if (IsDestroyIfFinished && !IsPlaying()) Destroy(gameObject());
}

void SoundObject::Init(Sound::SoundType type, std::string id) {
  SoundType = type;
  Id = std::move(id);
}

// The source is used unchecked here, so Awake must have run before a sound is played.
void SoundObject::SetUp(const Ref<AudioClip>& sound, bool loop, float volume, bool mute) {
  clip = sound;
  source->clip = sound;
  source->loop = loop;
  source->volume = volume;
  // Read from the type at each start, so Init has to come before Play.
  source->priority = SoundType == Sound::SoundType::BGM ? kBgmPriority : kOtherPriority;
  source->mute = mute;
}

void SoundObject::Play(const Ref<AudioClip>& sound, bool loop, float volume, bool mute) {
  SetUp(sound, loop, volume, mute);
  source->Play();
}

void SoundObject::PlayOneShot(const Ref<AudioClip>& sound, bool loop, float volume, bool mute) {
  SetUp(sound, loop, volume, mute);
  source->PlayOneShot(sound);
}

void SoundObject::Stop() {
  if (IsPlaying()) source->Stop();
}

void SoundObject::Pause() {
  if (source) source->Pause();
}

void SoundObject::UnPause() {
  if (source) source->UnPause();
}

void SoundObject::SetIsMute(bool mute) {
  if (source) source->mute = mute;
}

void SoundObject::SetVolume(float volume) {
  if (source) source->volume = volume;
}

}  // namespace Sound
