#pragma once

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
  struct Remembered {
    bool bMuteBGM = false, bMuteSE = false, bMuteVoice = false;
    float fVolumeBGM = 0, fVolumeSE = 0, fVolumeVoice = 0;
  };
  Remembered old;
  bool bSaved = false;
};

}  // namespace TAVRO::Option::Sound
