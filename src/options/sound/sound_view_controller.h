#pragma once

#include <array>

#include "core/ui/text/text_button.h"
#include "options/sound/volume_item.h"

namespace TAVRO::Option::Sound {

/// The sound panel: a row per channel, a reset and a decide button. Changes apply at once, but
/// only Decide keeps them: leaving the panel brings back the values last decided.
class SoundViewController : public UIBase {
 public:
  void Init();
  void SaveCurrentValue();
  void RevertSaveValue();
  void RevertSaveValueBattle();
  void OnChangeItem();
  /// Every row back to its default, on; kept only by Decide.
  void OnInit();
  void OnDecide();

  Action<> DidDecide;
  Action<> DidFinish;

 protected:
  void OnEnable() override { Init(); }
  void OnDisable() override;

  OptionalRef<VolumeItem> itemBGM;
  OptionalRef<VolumeItem> itemSE;
  OptionalRef<VolumeItem> itemVoice;
  OptionalRef<::UI::TextButton> buttonInit;
  OptionalRef<::UI::TextButton> buttonDecide;
  SoundType soundType = SoundType::Default;
  bool bFinished = false;
  FIELDS(SoundViewController, itemBGM, itemSE, itemVoice, buttonInit, buttonDecide, soundType)

 private:
  /// Music, effects and voice, in that order.
  static constexpr size_t kChannels = 3;
  struct ChannelSet;
  static const ChannelSet& SetOf(SoundType type);
  void Restore(const ChannelSet& set);

  // The values last decided, which leaving the panel puts back.
  bool bMuteBGMOld = false;
  bool bMuteSEOld = false;
  bool bMuteVoiceOld = false;
  float fVolumeBGMOld = 0;
  float fVolumeSEOld = 0;
  float fVolumeVoiceOld = 0;
  bool bSaved = false;
  /// The remembered values by channel, for either set.
  static constexpr std::array<bool SoundViewController::*, kChannels> kMuteOld = {
      &SoundViewController::bMuteBGMOld, &SoundViewController::bMuteSEOld,
      &SoundViewController::bMuteVoiceOld};
  static constexpr std::array<float SoundViewController::*, kChannels> kVolumeOld = {
      &SoundViewController::fVolumeBGMOld, &SoundViewController::fVolumeSEOld,
      &SoundViewController::fVolumeVoiceOld};
};

}  // namespace TAVRO::Option::Sound
