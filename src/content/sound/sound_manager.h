#pragma once

#include <string>
#include <vector>

#include "content/sound/sound_object.h"
#include "core/behaviour/behaviour_singleton.h"

namespace Sound {

ENUM(BgmFadeType, CrossFade = 0, FadeInOut = 1, CutInOut = 2)

/// Plays the music, effects and voices of the story, home and app scenes. A sound that is given
/// by id alone is loaded from its bundle first; when that fails, nothing plays.
class Manager : public BehaviourSingleton<Manager> {
 public:
  class TweenAudioVolume;

  /// Clears the music and the looping effects.
  static void Initialize();

  /// Does nothing when that track is playing already.
  static void PlayBGM(std::string id, BgmFadeType fadeType = BgmFadeType::CrossFade,
                      float fadeTime = 0, bool bLoop = true, std::string assetTag = {});
  static void PlayBGM(std::string id, Ref<AudioClip> clip, BgmFadeType fadeType, float fadeTime,
                      bool bLoop);
  static void StopBGM(float fadeTime = 0, bool bDestroy = false);
  static void PauseBGM(float fadeTime);
  static void UnPauseBGM(float fadeTime);
  static Ref<AudioSource> CurrentBgmSource();
  static std::string CurrentBgmId();
  static bool IsBgmLoading() { return Instance()->coPlayBgm.IsRunning(); }

  static void PlaySE(std::string id, bool bLoop = false);
  static void PlaySE(std::string id, const Ref<AudioClip>& clip, bool bLoop);
  /// Only looping effects are stopped; the others end by themselves.
  static void StopSE(std::string id);
  static void StopAllSE();
  static bool IsPlaySe(const std::string& id);
  static void FadeSE(const std::string& id, float duration, float volume);

  /// An overlapped voice plays to its end, out of reach of StopVoice and the queries.
  static void PlayVoice(std::string id, bool isOverlap = false);
  static void PlayVoice(std::string id, const Ref<AudioClip>& clip, bool isOverlap);
  static void StopVoice();
  /// Both are also true while any voice is loading.
  static bool isPlayVoice();
  static bool IsPlayVoice(const std::string& voiceId);
  static bool IsLoadVoice() { return Instance()->isLoadVoice; }
  static Ref<AudioSource> CurrentVoiceSource();

  static void PlayMovieSound(const Ref<AudioClip>& clip);
  static void StopMovieSound();

  // One-shot effects keep the volume and mute that they started with.
  static bool IsMuteBGM() { return Instance()->bMuteBGM; }
  static bool IsMuteSE() { return Instance()->bMuteSE; }
  static bool IsMuteVoice() { return Instance()->bMuteVoice; }
  static void SetIsMuteBGM(bool mute);
  static void SetIsMuteSE(bool mute);
  static void SetIsMuteVoice(bool mute);
  static float VolumeBGM() { return Instance()->fBgmVolume; }
  static float VolumeSE() { return Instance()->fSeVolume; }
  static float VolumeVoice() { return Instance()->fVoiceVolume; }
  static void SetVolumeBGM(float volume);
  static void SetVolumeSE(float volume);
  static void SetVolumeVoice(float volume);

 private:
  struct BgmRequest {
    std::string id;
    BgmFadeType fadeType;
    float fadeTime;
    bool loop;
  };

  Ref<SoundObject> CreateSound(std::string name);
  Ref<SoundObject> CreatePassingSound(std::string name, SoundType type, std::string id);
  void CancelPlayBgm(std::string_view nextId);
  bool KeepIfPlaying(const std::string& id);
  Step LoadAndSwitchBgm(BgmRequest request, std::string assetTag);
  Step SwitchBgm(BgmRequest request, Ref<AudioClip> clip);
  Step FadeOutAndStopBgm(float fadeTime, bool destroy);
  Step FadeOutAndPauseBgm(float fadeTime);
  Step LoadAndPlaySe(std::string id, bool loop);
  Step LoadAndPlayVoice(std::string id, bool isOverlap);

  Coroutine coPlayBgm;
  Coroutine coStopBgm;
  OptionalRef<SoundObject> currentBgm;
  /// The track that a cross-fade is leaving.
  OptionalRef<SoundObject> outgoingBgm;
  std::vector<Ref<SoundObject>> allSes;
  std::vector<Ref<SoundObject>> loopSes;
  OptionalRef<SoundObject> currentVoice;
  OptionalRef<SoundObject> movieSound;
  bool bMuteBGM = false;
  bool bMuteSE = false;
  bool bMuteVoice = false;
  bool isLoadVoice = false;
  float fBgmVolume = 1;
  float fSeVolume = 1;
  float fVoiceVolume = 1;
  FIELDS(Manager, currentBgm, outgoingBgm, allSes, loopSes, currentVoice, movieSound)
};

}  // namespace Sound
