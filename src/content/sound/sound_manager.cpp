/*
 * Plays music, effects, voices and movie sound on child objects of the manager, and holds the
 * volume and mute settings that new sounds start with. Requests by id run as coroutines that load
 * a clip and then join the path of requests that bring their own. Music changes run in coPlayBgm
 * and stops in coStopBgm; both work on currentBgm, so PlayBGM cancels the change before it, and
 * the switch it leads to cancels a pending stop. Effects, voices and movie sound destroy
 * themselves when finished, while the music object is kept for the next track unless a cross-fade
 * replaces it.
 */
#include "content/sound/sound_manager.h"

#include <algorithm>

#include "content/sound/clip_loader.h"
#include "engine/anim/tween.h"

namespace Sound {

class Manager::TweenAudioVolume : public TweenBetween<TweenAudioVolume, float> {
 public:
  static void Begin(const Ref<SoundObject>& sound, float duration, float volume) {
    // The fade starts from the present volume, so one that interrupts another at 0.4 goes on from
    // 0.4 without a jump.
    if (sound) TweenBetween::Begin(sound->gameObject(), sound->Volume(), volume, duration);
  }
  static void Cancel(const Ref<SoundObject>& sound) {
    if (sound) BehaviourBase::SetEnable(sound->GetComponent<TweenAudioVolume>(), false);
  }
  // The sound is taken by value because currentBgm may be exchanged or cleared while the wait
  // runs. Without a sound or a tween the wait ends at once.
  static Step WaitFor(Ref<SoundObject> sound) {
    const Ref<TweenAudioVolume> tween = sound ? sound->GetComponent<TweenAudioVolume>() : nullptr;
    while (tween && tween->enabled()) co_await NextFrame();
  }

 private:
  void Show() override { GetComponent<SoundObject>()->SetVolume(value); }
};

namespace {

// Takes the caller's own reference and clears it, which StopSE relies on when it erases the null
// entries afterwards.
void Discard(Ref<SoundObject>& sound) {
  if (sound) {
    sound->Stop();
    Destroy(sound->gameObject());
  }
  sound = nullptr;
}

void ChangeMute(bool& stored, bool mute, const std::vector<Ref<SoundObject>>& sounds) {
  // The new value is stored even when there is no sound to change, as later sounds read it when
  // they start.
  if (std::exchange(stored, mute) == mute) return;
  for (const Ref<SoundObject>& sound : sounds) {
    if (sound) sound->SetIsMute(mute);
  }
}

void ChangeVolume(float& stored, float volume, const std::vector<Ref<SoundObject>>& sounds) {
  // Clamping comes before the comparison: with 1 stored, a request for 1.5 becomes 1, counts as no
  // change and leaves the sounds alone.
  volume = Clamp01(volume);
  if (std::exchange(stored, volume) == volume) return;
  for (const Ref<SoundObject>& sound : sounds) {
    if (sound) sound->SetVolume(volume);
  }
}

}  // namespace

COMPONENT(Manager)
COMPONENT(Manager::TweenAudioVolume)

void Manager::Initialize() {
  Manager& self = *Instance();
  // The running switch has to end first, or it could go on to create a new music object after the
  // old one is discarded. The empty id matches no track, so no fade is turned back.
  self.CancelPlayBgm({});
  Discard(self.currentBgm);
  StopAllSE();
}

Ref<SoundObject> Manager::CreateSound(std::string name) {
  // Being a child of the manager is what lets FadeSE find the sound.
  return GameObject::Create(std::move(name), transform())->AddComponent<SoundObject>();
}

Ref<SoundObject> Manager::CreatePassingSound(std::string name, SoundType type, std::string id) {
  const Ref<SoundObject> sound = CreateSound(std::move(name));
  sound->Init(type, std::move(id));
  // The object destroys itself on the first update that finds it silent, so the caller must start
  // it right after creating it.
  sound->IsDestroyIfFinished = true;
  return sound;
}

void Manager::PlayBGM(std::string id, BgmFadeType fadeType, float fadeTime, bool bLoop,
                      std::string assetTag) {
  Manager& self = *Instance();
  // The id is read here before the request below moves it away.
  self.CancelPlayBgm(id);
  self.coPlayBgm = self.StartCoroutine(
      self.LoadAndSwitchBgm({std::move(id), fadeType, fadeTime, bLoop}, std::move(assetTag)));
}

void Manager::PlayBGM(std::string id, Ref<AudioClip> clip, BgmFadeType fadeType, float fadeTime,
                      bool bLoop) {
  Manager& self = *Instance();
  self.CancelPlayBgm(id);
  self.coPlayBgm = self.StartCoroutine(
      self.SwitchBgm({std::move(id), fadeType, fadeTime, bLoop}, std::move(clip)));
}

void Manager::CancelPlayBgm(std::string_view nextId) {
  // A switch cancelled by a request for the very track it was fading out would leave that track
  // silent for good: the new request finds it playing and ends at once. A request for any other
  // track takes the one fading out over itself, so it fades on.
  if (coPlayBgm.IsRunning() && !coStopBgm.IsRunning() && currentBgm && !nextId.empty() &&
      currentBgm->Id == nextId && currentBgm->IsPlaying()) {
    // The fade back up takes as long as the interrupted fade was given.
    const Ref<TweenAudioVolume> tween = currentBgm->GetComponent<TweenAudioVolume>();
    if (tween && tween->enabled()) TweenAudioVolume::Begin(currentBgm, tween->duration, fBgmVolume);
  }
  coPlayBgm.Stop();
  // When C is requested while A fades into B, A is cut off here and B becomes the track to leave.
  Discard(outgoingBgm);
}

bool Manager::KeepIfPlaying(const std::string& id) {
  // The id alone proves nothing, since a stopped track keeps its object and id until another
  // replaces it.
  if (!currentBgm || currentBgm->Id != id || !currentBgm->IsPlaying()) return false;
  // The track asked for is the one a stop is fading out: left running, the stop would end it, and
  // the caller who asked for this music would get silence.
  if (coStopBgm.IsRunning()) {
    coStopBgm.Stop();
    TweenAudioVolume::Begin(currentBgm, 0, fBgmVolume);
  }
  return true;
}

// The request is held by value because the coroutine outlives the call that started it.
Step Manager::LoadAndSwitchBgm(BgmRequest request, std::string assetTag) {
  if (KeepIfPlaying(request.id)) co_return;
  Ref<AudioClip> clip = co_await ClipLoader::Bgm(request.id, assetTag);
  co_await SwitchBgm(request, clip);
}

Step Manager::SwitchBgm(BgmRequest request, Ref<AudioClip> clip) {
  // Checked again because the state may have changed during the load, and because requests that
  // bring a clip start here.
  if (KeepIfPlaying(request.id)) co_return;
  // A stop still under way would, once its fade ended, stop whatever currentBgm holds by then,
  // which could be the new track.
  coStopBgm.Stop();
  // An old fade left running would keep overwriting the volume that the new track is started with.
  TweenAudioVolume::Cancel(currentBgm);

  if (currentBgm && request.fadeType == BgmFadeType::CrossFade) {
    // Emptying currentBgm makes the code below create a second object, so that both tracks can
    // sound at once. The other fade types reuse the one object.
    outgoingBgm = std::exchange(currentBgm, {});
    TweenAudioVolume::Begin(outgoingBgm, request.fadeTime, 0);
  } else if (currentBgm && request.fadeType == BgmFadeType::FadeInOut) {
    // The time is shared between both halves: of 2, the old track gets 1 to fade out and the new
    // one 1 to fade in. With no music to fade out, the new track gets the full 2.
    request.fadeTime /= 2;
    TweenAudioVolume::Begin(currentBgm, request.fadeTime, 0);
    co_await TweenAudioVolume::WaitFor(currentBgm);
  }
  if (!currentBgm) currentBgm = CreateSound("BGM");
  // Runs even without a clip, so a failed load still ends the old music.
  currentBgm->Stop();

  if (clip) {
    const bool cut = request.fadeType == BgmFadeType::CutInOut;
    currentBgm->Init(SoundType::BGM, request.id);
    currentBgm->Play(clip, request.loop, cut ? fBgmVolume : 0, bMuteBGM);
    if (!cut) TweenAudioVolume::Begin(currentBgm, request.fadeTime, fBgmVolume);
  }
  // The coroutine stays alive until both fades end, so IsBgmLoading is true throughout a
  // cross-fade. For the other types it ends once the new track has started.
  if (request.fadeType == BgmFadeType::CrossFade) {
    co_await TweenAudioVolume::WaitFor(outgoingBgm);
    co_await TweenAudioVolume::WaitFor(currentBgm);
    Discard(outgoingBgm);
  }
}

void Manager::StopBGM(float fadeTime, bool bDestroy) {
  Manager& self = *Instance();
  self.coStopBgm.Stop();
  self.coStopBgm = self.StartCoroutine(self.FadeOutAndStopBgm(fadeTime, bDestroy));
}

Step Manager::FadeOutAndStopBgm(float fadeTime, bool destroy) {
  TweenAudioVolume::Begin(currentBgm, fadeTime, 0);
  co_await TweenAudioVolume::WaitFor(currentBgm);
  if (currentBgm) currentBgm->Stop();
  // Without destroy the silent object stays, ready for the next track.
  if (destroy) Discard(currentBgm);
}

void Manager::PauseBGM(float fadeTime) {
  StartCoroutineByInstance(Instance()->FadeOutAndPauseBgm(fadeTime));
}

Step Manager::FadeOutAndPauseBgm(float fadeTime) {
  TweenAudioVolume::Begin(currentBgm, fadeTime, 0);
  co_await TweenAudioVolume::WaitFor(currentBgm);
  if (currentBgm) currentBgm->Pause();
}

void Manager::UnPauseBGM(float fadeTime) {
  Manager& self = *Instance();
  if (!self.currentBgm) return;
  self.currentBgm->UnPause();
  // A completed pause has left the volume at 0, so the music climbs from there to the set level.
  TweenAudioVolume::Begin(self.currentBgm, fadeTime, self.fBgmVolume);
}

Ref<AudioSource> Manager::CurrentBgmSource() {
  const Ref<SoundObject> bgm = Instance()->currentBgm;
  return bgm ? bgm->Source() : nullptr;
}

std::string Manager::CurrentBgmId() {
  const Ref<SoundObject> bgm = Instance()->currentBgm;
  return bgm ? bgm->Id : "";
}

void Manager::PlaySE(std::string id, bool bLoop) {
  StartCoroutineByInstance(Instance()->LoadAndPlaySe(std::move(id), bLoop));
}

Step Manager::LoadAndPlaySe(std::string id, bool loop) {
  const Ref<AudioClip> clip = co_await ClipLoader::Se(id);
  // Volume and mute are read after the load, so a change made meanwhile still counts.
  PlaySE(id, clip, loop);
}

void Manager::PlaySE(std::string id, const Ref<AudioClip>& clip, bool bLoop) {
  Manager& self = *Instance();
  // Null entries are cleared just when an effect is about to start; IsPlaySe therefore tests each
  // entry before using it.
  std::erase(self.allSes, nullptr);
  if (!clip) return;
  const Ref<SoundObject> sound = self.CreatePassingSound("SE", SoundType::SE, std::move(id));
  sound->Play(clip, bLoop, self.fSeVolume, self.bMuteSE);
  self.allSes.push_back(sound);
  // A looping effect is in both lists: allSes answers IsPlaySe, while loopSes is what stopping,
  // muting and volume changes work on.
  if (bLoop) self.loopSes.push_back(sound);
}

void Manager::StopSE(std::string id) {
  Manager& self = *Instance();
  for (Ref<SoundObject>& sound : self.loopSes) {
    if (sound->Id == id) Discard(sound);
  }
  std::erase(self.loopSes, nullptr);
}

void Manager::StopAllSE() {
  for (Ref<SoundObject>& sound : std::exchange(Instance()->loopSes, {})) Discard(sound);
}

bool Manager::IsPlaySe(const std::string& id) {
  return std::ranges::any_of(
      Instance()->allSes, [&](const Ref<SoundObject>& sound) { return sound && sound->Id == id; });
}

void Manager::FadeSE(const std::string& id, float duration, float volume) {
  for (const Ref<SoundObject>& sound : Instance()->GetComponentsInChildren<SoundObject>()) {
    // Voices are created with type SE too, so a voice with this id fades along. Fading to 0 does
    // not stop the sound.
    if (sound->SoundType == SoundType::SE && sound->Id == id) {
      TweenAudioVolume::Begin(sound, duration, volume);
    }
  }
}

void Manager::PlayVoice(std::string id, bool isOverlap) {
  if (!id.empty()) StartCoroutineByInstance(Instance()->LoadAndPlayVoice(std::move(id), isOverlap));
}

Step Manager::LoadAndPlayVoice(std::string id, bool isOverlap) {
  isLoadVoice = true;
  const Ref<AudioClip> clip = co_await ClipLoader::Voice(id);
  PlayVoice(id, clip, isOverlap);
  // Cleared after the voice has started, so that isPlayVoice shows no gap between loading and
  // playing.
  isLoadVoice = false;
}

void Manager::PlayVoice(std::string id, const Ref<AudioClip>& clip, bool isOverlap) {
  // The current voice ends even if the new one overlaps or has no clip.
  StopVoice();
  if (!clip) return;
  Manager& self = *Instance();
  const Ref<SoundObject> voice = self.CreatePassingSound("Voice", SoundType::SE, std::move(id));
  if (isOverlap) {
    voice->PlayOneShot(clip, false, self.fVoiceVolume, self.bMuteVoice);
  } else {
    voice->Play(clip, false, self.fVoiceVolume, self.bMuteVoice);
    self.currentVoice = voice;
  }
}

void Manager::StopVoice() { Discard(Instance()->currentVoice); }

bool Manager::isPlayVoice() {
  const Ref<SoundObject> voice = Instance()->currentVoice;
  return IsLoadVoice() || (voice && voice->IsPlaying());
}

bool Manager::IsPlayVoice(const std::string& voiceId) {
  // With nothing loading, isPlayVoice is true only if currentVoice is set, which makes reading its
  // Id valid.
  return IsLoadVoice() || (isPlayVoice() && Instance()->currentVoice->Id == voiceId);
}

Ref<AudioSource> Manager::CurrentVoiceSource() {
  const Ref<SoundObject> voice = Instance()->currentVoice;
  return voice ? voice->Source() : nullptr;
}

void Manager::PlayMovieSound(const Ref<AudioClip>& clip) {
  StopMovieSound();
  Manager& self = *Instance();
  self.movieSound = self.CreatePassingSound("MOVIE", SoundType::MOVIE, "movie");
  // Movie sound takes the music's volume and mute as they stand at the start.
  self.movieSound->Play(clip, false, self.fBgmVolume, self.bMuteBGM);
}

void Manager::StopMovieSound() { Discard(Instance()->movieSound); }

void Manager::SetIsMuteBGM(bool mute) {
  ChangeMute(Instance()->bMuteBGM, mute, {Instance()->currentBgm});
}

void Manager::SetIsMuteSE(bool mute) { ChangeMute(Instance()->bMuteSE, mute, Instance()->loopSes); }

void Manager::SetIsMuteVoice(bool mute) {
  ChangeMute(Instance()->bMuteVoice, mute, {Instance()->currentVoice});
}

void Manager::SetVolumeBGM(float volume) {
  ChangeVolume(Instance()->fBgmVolume, volume, {Instance()->currentBgm});
}

void Manager::SetVolumeSE(float volume) {
  ChangeVolume(Instance()->fSeVolume, volume, Instance()->loopSes);
}

void Manager::SetVolumeVoice(float volume) {
  ChangeVolume(Instance()->fVoiceVolume, volume, {Instance()->currentVoice});
}

}  // namespace Sound
