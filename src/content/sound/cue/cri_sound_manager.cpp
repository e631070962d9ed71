/*
 * Controls the volume, pausing and stopping of a music channel, an effect channel and a list of
 * voice channels, held by one persistent object. Calls that need the object reach it through Self,
 * which makes it on first use; waking it applies the saved volumes. Changes from the debug panel
 * come back through SetSoundVolumeOptions, the same way as any other.
 */
#include "content/sound/cue/cri_sound_manager.h"

#include "engine/assets/resources.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"

COMPONENT(CRISoundManager)

CRISoundManager& CRISoundManager::Self() {
  // Waking the new object calls Self again by way of Initialize, so the instance must be
  // registered before AwakeChild runs.
  if (!IsInstance()) {
    Scenes::MakePersistent(
        BehaviourBase::Instantiate(Resources::Require<GameObject>("Sound/CRISoundManager")));
  }
  return *Instance();
}

void CRISoundManager::AwakeChild() { Initialize(); }

void CRISoundManager::SetVoicesVolume(float volume) {
  // Goes straight to the channels: the master is not multiplied in and voiceVolume stays as it
  // was, so the next SetSoundVolumeOptions replaces this.
  for (const Ref<SoundSource>& voice : Self().m_Voice) voice->SetVolume(volume);
}

std::vector<Ref<SoundSource>> CRISoundManager::Channels() {
  std::vector<Ref<SoundSource>> channels{BGM(), SE()};
  channels.insert(channels.end(), Self().m_Voice.begin(), Self().m_Voice.end());
  return channels;
}

void CRISoundManager::Initialize() {
  // A volume never saved counts as full. Nothing is written back, as the values have just been
  // read.
  SetSoundVolumeOptions(Preferences::GetFloat(SavedMasterVolumeKey, 1),
                        Preferences::GetFloat(SavedBgmVolumeKey, 1),
                        Preferences::GetFloat(SavedSeVolumeKey, 1),
                        Preferences::GetFloat(SavedVoiceVolumeKey, 1), false);
}

void CRISoundManager::SetSoundVolumeOptions(float master, float bgm, float se, float voice,
                                            bool saveParams) {
  CRISoundManager& self = Self();
  self.masterVolume = master;
  self.bgmVolume = bgm;
  self.seVolume = se;
  self.voiceVolume = voice;
  // A master of 0.5 and a music volume of 0.8 play at 0.4. The factors are stored and saved apart,
  // so changing the master keeps the balance.
  self.m_BGM->SetVolume(master * bgm);
  self.m_SE->SetVolume(master * se);
  for (const Ref<SoundSource>& channel : self.m_Voice) channel->SetVolume(master * voice);
  if (!saveParams) return;
  Preferences::SetFloat(SavedMasterVolumeKey, master);
  Preferences::SetFloat(SavedBgmVolumeKey, bgm);
  Preferences::SetFloat(SavedSeVolumeKey, se);
  Preferences::SetFloat(SavedVoiceVolumeKey, voice);
}

void CRISoundManager::Suspend() {
  for (const Ref<SoundSource>& channel : Channels()) channel->Suspend();
}

void CRISoundManager::Resume() {
  for (const Ref<SoundSource>& channel : Channels()) channel->Resume();
}

void CRISoundManager::StopAll() {
  for (const Ref<SoundSource>& channel : Channels()) channel->StopAll();
}

void CRISoundManager::LoadQueSheet(const std::string& sheetName, const Ref<SoundSource>& target) {
  SoundSource::RegisterSheet(sheetName);
  // Without a target the sheet is only registered.
  if (target) target->SetQueueSheet(sheetName);
}

SoundOptionPanel& CRISoundManager::DebugMenu() {
  CRISoundManager& self = Self();
  if (!self.debugMenu) {
    self.debugMenu = BehaviourBase::Instantiate<SoundOptionPanel>(
        Resources::Require<GameObject>("Sound/SoundOptionPanel"), self.transform());
    // Hidden until SetUpDebugMenu, whichever call made it.
    self.debugMenu->gameObject()->SetActive(false);
    self.debugMenu->Bind({self.bgmVolume, self.seVolume, self.voiceVolume},
                         [](const SoundVolumes& volumes, bool save) {
                           // The panel has no master slider, so the current master is handed back
                           // unchanged.
                           SetSoundVolumeOptions(MasterVolume(), volumes.bgm, volumes.se,
                                                 volumes.voice, save);
                         });
  }
  return *self.debugMenu;
}

void CRISoundManager::SetUpDebugMenu() { DebugMenu().gameObject()->SetActive(true); }

// May come before SetUpDebugMenu: the panel is then made hidden and keeps the setting.
void CRISoundManager::SetSoundOptionButtonTransparent(bool transparent) {
  DebugMenu().SetButtonTransparent(transparent);
}

void CRISoundManager::SetSoundOptionButtonPositionAnchor(DebugButtonAnchorType type) {
  DebugMenu().SetButtonAnchor(type);
}

void CRISoundManager::SetSoundOptionButtonPositionCustom(float x, float y) {
  DebugMenu().SetButtonPosition({x, y});
}
