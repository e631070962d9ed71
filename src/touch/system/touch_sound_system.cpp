/*
 * Passes the visit's sound requests on to the shared sound players, dropping the invalid effect id
 * and the dummy voice key on the way.
 */
#include "touch/system/touch_sound_system.h"

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "touch/scene/scene_touch.h"

namespace TAVRO::SceneTouch {

COMPONENT(TouchSoundSystem)

using Util::Sound::SeId;

void TouchSoundSystem::PlaySE(SeId seId, bool bLoop) {
  if (seId != SeId::Invalid) Util::Sound::SePlayer::PlaySE(seId, bLoop);
}

void TouchSoundSystem::StopSE(SeId seId) {
  if (seId != SeId::Invalid) Util::Sound::SePlayer::StopSE(seId);
}

void TouchSoundSystem::PlayBGM() {
  ::Sound::Manager::PlayBGM(std::string(kBgm), ::Sound::BgmFadeType::FadeInOut, 0, true, "");
}

void TouchSoundSystem::StopBGM(float fadeTime, bool bDestroy) {
  ::Sound::Manager::StopBGM(fadeTime, bDestroy);
}

void TouchSoundSystem::PlayVoice(const std::string& voicePath, bool isOverLap) {
  if (voicePath == SceneTouch::DummyVoiceKey) return;
  ::Sound::Manager::PlayVoice(voicePath, isOverLap);
}

void TouchSoundSystem::Initialize() { ::Sound::Manager::Initialize(); }

void TouchSoundSystem::OnDestroy() {
  // The music plays in the static sound manager, which this component does not own, so it has to
  // be stopped here, at once and without a fade, before the base tears the component down.
  StopBGM(0, true);
  BehaviourBase::OnDestroy();
}

}  // namespace TAVRO::SceneTouch
