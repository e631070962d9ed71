#include "content/sound/cue/sound_option_panel.h"

#include "core/ui/button_extention.h"

namespace {

constexpr float kPanelLongPressSeconds = 1;

Vec2 AnchorPoint(DebugButtonAnchorType type) {
  if (type == DebugButtonAnchorType::Custom) return {0, 1};
  if (!IsDefined<DebugButtonAnchorType>(ToInt(type))) return {0, 0};
  return {ToInt(type) % 3 * 0.5f, 1 - ToInt(type) / 3 * 0.5f};
}

}  // namespace

COMPONENT(SoundOptionPanel)

void SoundOptionPanel::Start() {
  const Ref<ButtonExtention> button = buttonOpenDebugMenu->GetComponent<ButtonExtention>();
  button->SetLongPressIntervalSeconds(kPanelLongPressSeconds);
  button->onLongPress.AddListener({this, &SoundOptionPanel::ToggleLayouts});
  toggleTransparentMenuButton->onValueChanged.AddListener(
      {this, &SoundOptionPanel::SetButtonTransparent});
  for (const Ref<Slider>& slider :
       {debugOptionBgmVolume, debugOptionSeVolume, debugOptionVoiceVolume}) {
    slider->onValueChanged.AddListener({this, [this](float) { ApplyVolumes(false); }});
  }
  SetButtonAnchor(btnAncher);
}

void SoundOptionPanel::Bind(const SoundVolumes& volumes, VolumesChanged changed) {
  volumesChanged = std::move(changed);
  for (const auto& [slider, volume] :
       {std::pair(debugOptionBgmVolume, volumes.bgm), std::pair(debugOptionSeVolume, volumes.se),
        std::pair(debugOptionVoiceVolume, volumes.voice)}) {
    slider->minValue = SoundVolumeMin;
    slider->maxValue = SoundVolumeMax;
    slider->SetValueWithoutNotify(volume * SoundVolumeMax);
  }
}

void SoundOptionPanel::ToggleLayouts() {
  const bool closing = debugMenuLayouts->activeSelf();
  debugMenuLayouts->SetActive(!closing);
  if (closing) ApplyVolumes(true);
}

void SoundOptionPanel::ApplyVolumes(bool save) {
  if (!volumesChanged) return;
  volumesChanged({debugOptionBgmVolume->normalizedValue(), debugOptionSeVolume->normalizedValue(),
                  debugOptionVoiceVolume->normalizedValue()},
                 save);
}

void SoundOptionPanel::SetButtonTransparent(bool transparent) {
  buttonOpenDebugMenu->color.a = transparent ? 0 : DefaultDebugButtonAlpha;
  textOpenDebugMenu->SetActive(!transparent);
}

void SoundOptionPanel::SetButtonAnchor(DebugButtonAnchorType type) {
  btnAncher = type;
  Transform& button = *rectDebugMenuButton;
  button.anchorMin = button.anchorMax = button.pivot = AnchorPoint(type);
  button.anchoredPosition = type == DebugButtonAnchorType::Custom ? customBtnAnchorPos : Vec2(0);
}

void SoundOptionPanel::SetButtonPosition(Vec2 position) {
  customBtnAnchorPos = position;
  SetButtonAnchor(DebugButtonAnchorType::Custom);
}
