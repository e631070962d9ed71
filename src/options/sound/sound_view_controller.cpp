#include "options/sound/sound_view_controller.h"

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"

namespace TAVRO::Option::Sound {
namespace {

Data::UserData& Settings() { return Data::SaveData::Instance().userData; }

}  // namespace

COMPONENT(SoundViewController)

void SoundViewController::Init() {
  const std::pair<const OptionalRef<VolumeItem>*, VolumeType> rows[] = {
      {&itemBGM, VolumeType::BGM}, {&itemSE, VolumeType::SE}, {&itemVoice, VolumeType::Voice}};
  for (const auto& [item, type] : rows) {
    if (!*item) continue;
    (*item)->Init(type);
    (*item)->OnChange = {this, &SoundViewController::OnChangeItem};
  }
  if (buttonInit) {
    buttonInit->Init(Localize::LocalizeManager::Get("OPTION_SOUND_INIT"),
                     {this, &SoundViewController::OnInit});
  }
  if (buttonDecide) {
    buttonDecide->seId = Util::Sound::SeId::DecideSmall;
    buttonDecide->Init(Localize::LocalizeManager::Get("OPTION_SOUND_DECIDE"),
                       {this, &SoundViewController::OnDecide});
    buttonDecide->SetButtonInteractable(false);
  }
  SaveCurrentValue();
}

void SoundViewController::OnDisable() {
  soundType == SoundType::Battle ? RevertSaveValueBattle() : RevertSaveValue();
}

void SoundViewController::SaveCurrentValue() {
  bSaved = true;
  const Data::UserData& settings = Settings();
  if (soundType == SoundType::Default) {
    old = {settings.IsMuteBGM(), settings.IsMuteSE(), settings.IsMuteVoice(),
           settings.VolumeBGM(), settings.VolumeSE(), settings.VolumeVoice()};
  } else if (soundType == SoundType::Battle) {
    old = {settings.IsMuteBattleBGM(), settings.IsMuteBattleSE(), settings.IsMuteBattleVoice(),
           settings.VolumeBattleBGM(), settings.VolumeBattleSE(), settings.VolumeBattleVoice()};
  }
}

void SoundViewController::RevertSaveValue() {
  if (!bSaved) return;
  Data::UserData& settings = Settings();
  settings.SetIsMuteBGM(old.bMuteBGM);
  settings.SetIsMuteSE(old.bMuteSE);
  settings.SetIsMuteVoice(old.bMuteVoice);
  settings.SetVolumeBGM(old.fVolumeBGM);
  settings.SetVolumeSE(old.fVolumeSE);
  settings.SetVolumeVoice(old.fVolumeVoice);
  settings.ApplySoundSetting();
}

void SoundViewController::RevertSaveValueBattle() {
  if (!bSaved) return;
  Data::UserData& settings = Settings();
  settings.SetIsMuteBattleBGM(old.bMuteBGM);
  settings.SetIsMuteBattleSE(old.bMuteSE);
  settings.SetIsMuteBattleVoice(old.bMuteVoice);
  settings.SetVolumeBattleBGM(old.fVolumeBGM);
  settings.SetVolumeBattleSE(old.fVolumeSE);
  settings.SetVolumeBattleVoice(old.fVolumeVoice);
  settings.ApplySoundSetting();
}

void SoundViewController::OnChangeItem() {
  if (buttonDecide) buttonDecide->SetButtonInteractable(true);
}

void SoundViewController::OnInit() {
  const Data::UserData defaults;
  const bool isBattle = soundType == SoundType::Battle;
  const std::pair<const OptionalRef<VolumeItem>*, float> rows[] = {
      {&itemBGM, isBattle ? defaults.VolumeBattleBGM() : defaults.VolumeBGM()},
      {&itemSE, isBattle ? defaults.VolumeBattleSE() : defaults.VolumeSE()},
      {&itemVoice, isBattle ? defaults.VolumeBattleVoice() : defaults.VolumeVoice()}};
  for (const auto& [item, volume] : rows) {
    if (*item) (*item)->SetVolume(false, volume);
  }
}

void SoundViewController::OnDecide() {
  Data::SaveData::Instance().Save();
  SaveCurrentValue();
  bFinished = true;
  if (buttonDecide) buttonDecide->SetButtonInteractable(false);
  DidDecide();
}

}  // namespace TAVRO::Option::Sound
