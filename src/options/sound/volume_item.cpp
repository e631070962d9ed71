/*
 * Binds a toggle and a slider to one channel's mute flag and volume. A move of either widget
 * enters through ChangeToggle or ChangeSlider, which call the subclass's setters; these write the
 * settings record and then let ApplyToSource send the resulting level to the cue-sheet channel.
 * The normal rows also inform the sound manager, the battle rows do not. The base Init has to run
 * first in a subclass's Init, since ListenForRelease takes its starting position from the slider
 * set there.
 */
#include "options/sound/volume_item.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/cue/cri_sound_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/save/save_data.h"

namespace TAVRO::Option::Sound {
namespace {

using Manager = ::Sound::Manager;

constexpr char kVoiceSample[] = "VO002_home008_01";

void PlaySeSample() { Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBig); }
void PlayVoiceSample() { Manager::PlayVoice(kVoiceSample); }

/// The cue-sheet channel of a row, silent while the row is muted.
void SetSource(VolumeType channel, bool mute, float volume) {
  // Mute is sent as level 0 and leaves the stored volume alone: a row at 0.6 sends 0 while muted
  // and 0.6 again afterwards.
  const float level = mute ? 0 : volume;
  switch (channel) {
    case VolumeType::BGM:
      CRISoundManager::BGM()->SetVolume(level);
      return;
    case VolumeType::SE:
      CRISoundManager::SE()->SetVolume(level);
      return;
    case VolumeType::Voice:
      CRISoundManager::SetVoicesVolume(level);
      return;
  }
}

}  // namespace

// Only the concrete rows are registered; VolumeItem itself is abstract.
COMPONENT(VolumeItem_BGM)
COMPONENT(VolumeItem_SE)
COMPONENT(VolumeItem_Voice)
COMPONENT(VolumeItem_BattleBGM)
COMPONENT(VolumeItem_BattleSE)
COMPONENT(VolumeItem_BattleVoice)

Data::UserData& VolumeItem::userData() { return Data::SaveData::Instance().userData; }

void VolumeItem::Init(VolumeType type) {
  // Set before the widgets are touched, because their listeners end in ApplyToSource, which picks
  // the channel by this type.
  volumeType = type;
  SetToggleListener(toggleOnOff, {this, &VolumeItem::ChangeToggle});
  if (slider) {
    // Init runs each time the panel is enabled, and the listeners would otherwise add up.
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener({this, &VolumeItem::ChangeSlider});
    slider->minValue = 1;
    slider->maxValue = kSteps;
    // With whole positions from 1 to 10 the slider gives volumes from 0.1 to 1.0; silence comes
    // only from the toggle.
    slider->wholeNumbers = true;
    // A stored volume of 0.7 puts the slider at 7.
    slider->SetValue(Volume() * kSteps);
    // A slider already at the stored step fires nothing, and the number would stay the layout's.
    SetText(textVolume, fmt::format("{}", static_cast<int>(std::lround(slider->value()))));
  }
  SetToggleValue(toggleOnOff, !IsMute());
}

void VolumeItem::ChangeToggle(bool on) {
  SetIsMute(!on);
  OnChange();
}

// Position 7 is stored as 0.7 and shown as "7". OnChange is held back when the stored volume stays
// the same, so setting the slider to the step it already stands for does not count as an edit.
void VolumeItem::ChangeSlider(float position) {
  const float before = Volume();
  SetVolume(position * kStepVolume);
  SetText(textVolume, fmt::format("{}", static_cast<int>(std::lround(position))));
  if (Volume() != before) OnChange();
}

void VolumeItem::ApplyToSource() const { SetSource(volumeType, IsMute(), Volume()); }

// Called through the base type, since the one-argument overrides hide this overload in the
// subclasses. A value of 0.5 moves the slider to 5, and ChangeSlider then stores 0.5.
void VolumeItem::SetVolume(bool bMute, float value) {
  SetToggleValue(toggleOnOff, !bMute);
  SetSliderValue(slider, value * kSteps);
}

void VolumeItem::SetTexts(std::string_view titleKey, std::string_view guideKey) {
  SetText(textTitle, Localize::LocalizeManager::Get(titleKey));
  SetText(textGuide, Localize::LocalizeManager::Get(guideKey));
}

void VolumeItem::ListenForRelease(Action<> sample) {
  if (!slider) return;
  // The scaled number serves only for comparison: step 4 is kept as 40 here and in the handler
  // below.
  oldVolume = static_cast<int>(slider->value() * kSteps);
  if (!sliderTrigger) return;
  // Assigned rather than added, so a repeated Init replaces the handler.
  sliderTrigger->onUp = {this, [this, sample](const PointerEventData&) {
                           const int position = static_cast<int>(slider->value() * kSteps);
                           // A drag that ends on the step where it began plays nothing.
                           if (position == oldVolume) return;
                           oldVolume = position;
                           sample();
                         }};
}

// The record must be written before ApplyToSource, which reads the level back through Volume and
// IsMute. The other setters below depend on the same order.
void VolumeItem_BGM::SetVolume(float value) {
  userData().SetVolumeBGM(value);
  Manager::SetVolumeBGM(value);
  ApplyToSource();
}

void VolumeItem_BGM::SetIsMute(bool mute) {
  userData().SetIsMuteBGM(mute);
  Manager::SetIsMuteBGM(mute);
  ApplyToSource();
}

// Unlike effects and voice, music gets no sample on release.
void VolumeItem_BGM::Init(VolumeType type) {
  VolumeItem::Init(type);
  SetTexts("OPTION_SOUND_BGM", "OPTION_SOUND_BGM_DETAIL");
}

void VolumeItem_SE::SetVolume(float value) {
  userData().SetVolumeSE(value);
  Manager::SetVolumeSE(value);
  ApplyToSource();
}

void VolumeItem_SE::SetIsMute(bool mute) {
  userData().SetIsMuteSE(mute);
  Manager::SetIsMuteSE(mute);
  ApplyToSource();
}

void VolumeItem_SE::Init(VolumeType type) {
  VolumeItem::Init(type);
  SetTexts("OPTION_SOUND_SE", "OPTION_SOUND_SE_DETAIL");
  ListenForRelease({this, [] { PlaySeSample(); }});
}

void VolumeItem_Voice::SetVolume(float value) {
  userData().SetVolumeVoice(value);
  Manager::SetVolumeVoice(value);
  ApplyToSource();
}

void VolumeItem_Voice::SetIsMute(bool mute) {
  userData().SetIsMuteVoice(mute);
  Manager::SetIsMuteVoice(mute);
  ApplyToSource();
}

void VolumeItem_Voice::Init(VolumeType type) {
  VolumeItem::Init(type);
  SetTexts("OPTION_SOUND_VOICE", "OPTION_SOUND_VOICE_DETAIL");
  ListenForRelease({this, [] { PlayVoiceSample(); }});
}

// The battle rows reuse the text keys of the normal ones; only the values they edit differ.
void VolumeItem_BattleBGM::Init(VolumeType type) {
  VolumeItem::Init(type);
  SetTexts("OPTION_SOUND_BGM", "OPTION_SOUND_BGM_DETAIL");
}

void VolumeItem_BattleSE::Init(VolumeType type) {
  VolumeItem::Init(type);
  SetTexts("OPTION_SOUND_SE", "OPTION_SOUND_SE_DETAIL");
  ListenForRelease({this, [] { PlaySeSample(); }});
}

void VolumeItem_BattleVoice::Init(VolumeType type) {
  VolumeItem::Init(type);
  SetTexts("OPTION_SOUND_VOICE", "OPTION_SOUND_VOICE_DETAIL");
  ListenForRelease({this, [] { PlayVoiceSample(); }});
}

// ApplyToSource reads through the overridden getters, so the channel takes the battle volume here
// without further arguments.
void VolumeItem_BattleBGM::SetVolume(float value) {
  userData().SetVolumeBattleBGM(value);
  ApplyToSource();
}

void VolumeItem_BattleBGM::SetIsMute(bool mute) {
  userData().SetIsMuteBattleBGM(mute);
  ApplyToSource();
}

void VolumeItem_BattleSE::SetVolume(float value) {
  userData().SetVolumeBattleSE(value);
  ApplyToSource();
}

void VolumeItem_BattleSE::SetIsMute(bool mute) {
  userData().SetIsMuteBattleSE(mute);
  ApplyToSource();
}

void VolumeItem_BattleVoice::SetVolume(float value) {
  userData().SetVolumeBattleVoice(value);
  ApplyToSource();
}

void VolumeItem_BattleVoice::SetIsMute(bool mute) {
  userData().SetIsMuteBattleVoice(mute);
  ApplyToSource();
}

}  // namespace TAVRO::Option::Sound
