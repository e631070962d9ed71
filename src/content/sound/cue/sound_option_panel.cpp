/*
 * Keeps three volumes in step with their sliders and reports them through one callback. A slider's
 * move sends the whole set unsaved, and closing the layouts sends it once more to be saved, so
 * dragging does not save at every step. The button's setters store what they are given, and Start
 * applies the stored look again.
 */
#include "content/sound/cue/sound_option_panel.h"

#include "core/ui/button_extention.h"

namespace {

constexpr float kPanelLongPressSeconds = 1;

// Relies on the enum listing three rows of three from the top left: RightMiddle is 5, so x is 5 %
// 3 * 0.5 = 1 and y is 1 - 5 / 3 * 0.5 = 0.5, the division being whole. Custom lies outside that
// grid and is measured from the top left.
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
  SetButtonTransparent(isTransparentDebugMenuButton);
  SetButtonAnchor(btnAncher);
}

void SoundOptionPanel::Bind(const SoundVolumes& shown, VolumesChanged changed) {
  // Nothing is sent while the rows are set up: starting at the volumes changes none of them.
  volumesChanged = nullptr;
  const auto row = [this](const Ref<DebugSliderOptionItem>& item, const char* label,
                          float SoundVolumes::*volume) {
    item->Initialize(SoundVolumeMin, SoundVolumeMax, label, true, false,
                     {this, [this, volume](float value) {
                        volumes.*volume = value / SoundVolumeMax;
                        SendVolumes(false);
                      }});
  };
  row(debugOptionBgmVolume, "BGMのボリューム", &SoundVolumes::bgm);
  row(debugOptionSeVolume, "SEのボリューム", &SoundVolumes::se);
  row(debugOptionVoiceVolume, "VOICEのボリューム", &SoundVolumes::voice);
  // Copied after the rows are set up, so that a value reported during Initialize cannot remain.
  volumes = shown;
  debugOptionBgmVolume->SetCurrentValue(shown.bgm * SoundVolumeMax);
  debugOptionSeVolume->SetCurrentValue(shown.se * SoundVolumeMax);
  debugOptionVoiceVolume->SetCurrentValue(shown.voice * SoundVolumeMax);
  volumesChanged = std::move(changed);
}

void SoundOptionPanel::ToggleLayouts() {
  const bool closing = debugMenuLayouts->activeSelf();
  debugMenuLayouts->SetActive(!closing);
  if (closing) SendVolumes(true);
}

void SoundOptionPanel::SendVolumes(bool save) {
  if (volumesChanged) volumesChanged(volumes, save);
}

void SoundOptionPanel::SetButtonTransparent(bool transparent) {
  isTransparentDebugMenuButton = transparent;
  // This method listens to the toggle, so a notifying change would call it again.
  toggleTransparentMenuButton->SetIsOnWithoutNotify(transparent);
  buttonOpenDebugMenu->color.a = transparent ? 0 : DefaultDebugButtonAlpha;
  textOpenDebugMenu->SetActive(!transparent);
}

void SoundOptionPanel::SetButtonAnchor(DebugButtonAnchorType type) {
  btnAncher = type;
  Transform& button = *rectDebugMenuButton;
  // The pivot matches the anchor, so a zero offset puts the button flush with its corner or edge.
  button.anchorMin = button.anchorMax = button.pivot = AnchorPoint(type);
  button.anchoredPosition = type == DebugButtonAnchorType::Custom ? customBtnAnchorPos : Vec2(0);
}

void SoundOptionPanel::SetButtonPosition(Vec2 position) {
  customBtnAnchorPos = position;
  SetButtonAnchor(DebugButtonAnchorType::Custom);
}
