#pragma once

#include "core/ui/ui_base.h"
#include "data/save/user_data.h"

namespace TAVRO::Option::Sound {

/// Which set of values a sound panel edits. Only the sound settings read the battle set.
ENUM(SoundType, Default = 0, Battle = 1)
ENUM(VolumeType, BGM = 0, SE = 1, Voice = 2)

/// One channel's row: an on/off toggle and a slider from 1 to 10, written into the settings
/// record as they move. A subclass names the channel, and may play a sample when the finger
/// leaves the slider at a new position.
class VolumeItem : public UIBase {
 public:
  virtual float Volume() const = 0;
  virtual void SetVolume(float value) = 0;
  virtual bool IsMute() const = 0;
  virtual void SetIsMute(bool mute) = 0;

  virtual void Init(VolumeType type);
  virtual void ChangeToggle(bool on);
  virtual void ChangeSlider(float position);
  /// Moves the toggle and the slider, whose listeners then apply the values.
  void SetVolume(bool bMute, float value);

  Action<> OnChange;

 protected:
  static constexpr float kSteps = 10;
  /// The volume of one slider step.
  static constexpr float kStepVolume = 0.1f;

  static Data::UserData& userData();
  void SetTexts(std::string_view titleKey, std::string_view guideKey);
  /// Sets the cue-sheet channel of this row's type to the row's volume, or silences it.
  void ApplyToSource() const;
  /// The sample plays when the slider is let go at another step than before.
  void ListenForRelease(Action<> sample);

  OptionalRef<Text> textTitle;
  OptionalRef<Toggle> toggleOnOff;  // On means the channel sounds.
  OptionalRef<Text> textVolume;
  OptionalRef<Slider> slider;
  OptionalRef<Text> textGuide;
  OptionalRef<EventTrigger> sliderTrigger;  // On the slider, for the release.
  VolumeType volumeType = VolumeType::BGM;
  int oldVolume = 0;
  FIELDS(VolumeItem, textTitle, toggleOnOff, textVolume, slider, textGuide, sliderTrigger)
};

/// Music, effects and voice of the normal set: also handed to the sound system and to the
/// cue-sheet channels at once.
class VolumeItem_BGM : public VolumeItem {
 public:
  float Volume() const override { return userData().VolumeBGM(); }
  void SetVolume(float value) override;
  bool IsMute() const override { return userData().IsMuteBGM(); }
  void SetIsMute(bool mute) override;
  void Init(VolumeType type) override;
};

class VolumeItem_SE : public VolumeItem {
 public:
  float Volume() const override { return userData().VolumeSE(); }
  void SetVolume(float value) override;
  bool IsMute() const override { return userData().IsMuteSE(); }
  void SetIsMute(bool mute) override;
  void Init(VolumeType type) override;
};

class VolumeItem_Voice : public VolumeItem {
 public:
  float Volume() const override { return userData().VolumeVoice(); }
  void SetVolume(float value) override;
  bool IsMute() const override { return userData().IsMuteVoice(); }
  void SetIsMute(bool mute) override;
  void Init(VolumeType type) override;
};

/// The battle set reaches only the cue-sheet channels: the sound system keeps the normal set, and
/// leaving the panel puts the normal values back on the channels.
class VolumeItem_BattleBGM : public VolumeItem {
 public:
  float Volume() const override { return userData().VolumeBattleBGM(); }
  void SetVolume(float value) override;
  bool IsMute() const override { return userData().IsMuteBattleBGM(); }
  void SetIsMute(bool mute) override;
  void Init(VolumeType type) override;
};

class VolumeItem_BattleSE : public VolumeItem {
 public:
  float Volume() const override { return userData().VolumeBattleSE(); }
  void SetVolume(float value) override;
  bool IsMute() const override { return userData().IsMuteBattleSE(); }
  void SetIsMute(bool mute) override;
  void Init(VolumeType type) override;
};

class VolumeItem_BattleVoice : public VolumeItem {
 public:
  float Volume() const override { return userData().VolumeBattleVoice(); }
  void SetVolume(float value) override;
  bool IsMute() const override { return userData().IsMuteBattleVoice(); }
  void SetIsMute(bool mute) override;
  void Init(VolumeType type) override;
};

}  // namespace TAVRO::Option::Sound
