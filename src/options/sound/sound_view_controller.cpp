/*
 * Ties the volume rows to a reset and a decide button and remembers the values to go back to. The
 * rows write into the settings record as they move, so this class keeps a snapshot:
 * SaveCurrentValue takes it and Restore writes it back. Both reach the normal or the battle values
 * through a table of member functions chosen by soundType. OnDecide saves and renews the snapshot,
 * which makes the revert in OnDisable write back the values just decided.
 */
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
    // A layout may leave out a row; the others still work.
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
    // Done after the rows are bound: on a later Init they already have their OnChange, and a
    // widget moved while binding may have enabled the button.
    buttonDecide->SetButtonInteractable(false);
  }
  SaveCurrentValue();
}

void SoundViewController::OnDisable() {
  // Runs after Decide as well, where the snapshot equals the record and nothing changes.
  soundType == SoundType::Battle ? RevertSaveValueBattle() : RevertSaveValue();
}

// Where the panel's values live, for the normal set and for the battle set.
struct SoundViewController::ChannelSet {
  using UserData = Data::UserData;
  // Each array is indexed by channel: 0 music, 1 effects, 2 voice. kMuteOld and kVolumeOld use the
  // same order, so a change to one must be made in all.
  std::array<bool (UserData::*)() const, kChannels> isMute;
  std::array<void (UserData::*)(bool), kChannels> setIsMute;
  std::array<float (UserData::*)() const, kChannels> volume;
  std::array<void (UserData::*)(float), kChannels> setVolume;
};

const SoundViewController::ChannelSet& SoundViewController::SetOf(SoundType type) {
  using U = Data::UserData;
  static const ChannelSet normal{{&U::IsMuteBGM, &U::IsMuteSE, &U::IsMuteVoice},
                                 {&U::SetIsMuteBGM, &U::SetIsMuteSE, &U::SetIsMuteVoice},
                                 {&U::VolumeBGM, &U::VolumeSE, &U::VolumeVoice},
                                 {&U::SetVolumeBGM, &U::SetVolumeSE, &U::SetVolumeVoice}};
  static const ChannelSet battle{
      {&U::IsMuteBattleBGM, &U::IsMuteBattleSE, &U::IsMuteBattleVoice},
      {&U::SetIsMuteBattleBGM, &U::SetIsMuteBattleSE, &U::SetIsMuteBattleVoice},
      {&U::VolumeBattleBGM, &U::VolumeBattleSE, &U::VolumeBattleVoice},
      {&U::SetVolumeBattleBGM, &U::SetVolumeBattleSE, &U::SetVolumeBattleVoice}};
  return type == SoundType::Battle ? battle : normal;
}

void SoundViewController::SaveCurrentValue() {
  bSaved = true;
  const Data::UserData& settings = Settings();
  const ChannelSet& set = SetOf(soundType);
  for (size_t channel = 0; channel < kChannels; ++channel) {
    this->*kMuteOld[channel] = (settings.*set.isMute[channel])();
    this->*kVolumeOld[channel] = (settings.*set.volume[channel])();
  }
}

void SoundViewController::Restore(const ChannelSet& set) {
  // Without a snapshot the remembered volumes are still 0, and restoring them would wipe the
  // player's settings.
  if (!bSaved) return;
  Data::UserData& settings = Settings();
  for (size_t channel = 0; channel < kChannels; ++channel) {
    (settings.*set.setIsMute[channel])(this->*kMuteOld[channel]);
    (settings.*set.setVolume[channel])(this->*kVolumeOld[channel]);
  }
  // Applied once, after mute and volume of all the channels are back in the record.
  settings.ApplySoundSetting();
}

void SoundViewController::RevertSaveValue() { Restore(SetOf(SoundType::Default)); }

void SoundViewController::RevertSaveValueBattle() { Restore(SetOf(SoundType::Battle)); }

void SoundViewController::OnChangeItem() {
  if (buttonDecide) buttonDecide->SetButtonInteractable(true);
}

void SoundViewController::OnInit() {
  // A freshly built record supplies the defaults. They go through the rows, so the widgets move
  // and their listeners store the values and enable Decide.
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
  // The rows have already written their values into the record, so there is nothing to collect
  // before saving.
  Data::SaveData::Instance().Save();
  SaveCurrentValue();
  // Ends the wait in SoundModal::Open when the panel is shown as a dialog.
  bFinished = true;
  if (buttonDecide) buttonDecide->SetButtonInteractable(false);
  DidDecide();
}

}  // namespace TAVRO::Option::Sound
