/*
 * Edits the battle settings on a working copy. Init reads the stored values into the current
 * members and binds the widgets to them, so moving a toggle or the slider changes only those
 * members. OnOk compares them with the record and, if something differs, writes them all and
 * saves. Leaving without OnOk stores nothing, and the next Init starts again from the stored
 * values.
 */
#include "options/system/battle_setting_view_controller.h"

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"

namespace TAVRO::Option::System {
namespace {

using Localize::LocalizeManager;

constexpr float kBrightnessStep = 0.1f;

Data::UserData& BattleSettings() { return Data::SaveData::Instance().userData; }

/// Shows `value` on the row and keeps the player's changes in `current`.
void BindRow(UIBase* owner, const Ref<CommonToggle>& row, bool& current) {
  if (!row) return;
  row->SetToggle(current);
  // The listener writes through the reference long after this function has returned, so `current`
  // has to be a member of `owner` and not a local.
  row->OnToggleChange = {owner, [&current](bool on) { current = on; }};
}

}  // namespace

COMPONENT(BattleSettingViewController)

Step BattleSettingViewController::Init() {
  const Data::UserData& settings = BattleSettings();
  currentBattleSetting = settings.BattleSetting();
  fCurrentBrightness = settings.BattleBackGroundBrightness();
  bCurrentEffect = settings.IsBattleEffect();
  bCurrentSkill = settings.IsBattleSkill();
  bCurrentFever = settings.IsBattleFever();
  bCurrentHightouch = settings.IsBattleHightouch();
  SetText(textBattleTitle, LocalizeManager::Get("OPTION_BATTLE_TITLE"));
  if (buttonOk) buttonOk->SetText(LocalizeManager::Get("OPTION_BATTLE_BUTTON"));
  SetToggle(toggleFull, ToInt(BattleSettingType::Full));
  SetToggle(toggleSimple, ToInt(BattleSettingType::Simple));
  if (toggleEffect) {
    toggleEffect->SetText(LocalizeManager::Get("OPTION_BATTLE_EFFECT_TITLE"),
                          LocalizeManager::Get("OPTION_BATTLE_EFFECT_GUIDE"));
    toggleEffect->SetTextOnOff(LocalizeManager::Get("OPTION_BATTLE_EFFECT_ON"),
                               LocalizeManager::Get("OPTION_BATTLE_EFFECT_OFF"));
  }
  co_await NextFrame();

  // The position in this array is compared with the number of the stored setting, so the order
  // must match the values of BattleSettingType.
  const Ref<SystemToggle> levels[] = {toggleFull, toggleSimple};
  const int current = ToInt(currentBattleSetting);
  // The one off takes touches again: chosen by a tap on an earlier visit and left undecided, it
  // would otherwise stay untappable now that the stored setting is shown.
  for (int index = 0; index < std::ssize(levels); ++index) {
    if (!levels[index]) continue;
    levels[index]->SetOn(index == current, true);
    levels[index]->SetIsInteractable(index != current);
  }
  if (slider) {
    // Init may run again on the same slider, and its listeners would otherwise add up.
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener({this, &BattleSettingViewController::ChangeSlider});
    slider->minValue = 1;
    slider->maxValue = kSteps;
    slider->wholeNumbers = true;
    // The record holds a fraction and the slider whole steps; ChangeSlider converts back.
    slider->SetValue(fCurrentBrightness * kSteps);
  }
  BindRow(this, toggleEffect, bCurrentEffect);
  BindRow(this, toggleSkill, bCurrentSkill);
  BindRow(this, toggleFever, bCurrentFever);
  BindRow(this, toggleHightouch, bCurrentHightouch);
  if (buttonOk) buttonOk->SetButtonListener({this, &BattleSettingViewController::OnOk});
}

// The index serves twice: as the ending of the text keys, where 1 gives OPTION_BATTLE_BUTTON1 and
// OPTION_BATTLE_BUTTON_DETAIL1, and as the setting chosen when the toggle goes on.
void BattleSettingViewController::SetToggle(const Ref<SystemToggle>& toggle, int index) {
  if (!toggle) return;
  toggle->SetTabText(LocalizeManager::Get(fmt::format("OPTION_BATTLE_BUTTON{}", index)));
  toggle->SetGuide(LocalizeManager::Get(fmt::format("OPTION_BATTLE_BUTTON_DETAIL{}", index)));
  toggle->OnToggleChange = {this, [this, toggle, index](bool on) {
                              // The chosen level stops taking touches, so a second tap cannot
                              // switch it off and leave no level selected.
                              if (toggle) toggle->SetIsInteractable(!on);
                              if (on) currentBattleSetting = static_cast<BattleSettingType>(index);
                            }};
}

void BattleSettingViewController::ChangeSlider(float value) {
  // Position 8 becomes a brightness of 0.8, in the working copy only.
  fCurrentBrightness = value * kBrightnessStep;
}

void BattleSettingViewController::OnOk() {
  Data::UserData& settings = BattleSettings();
  // Compared field by field so that confirming untouched settings does not cause a save.
  const bool changed = currentBattleSetting != settings.BattleSetting() ||
                       fCurrentBrightness != settings.BattleBackGroundBrightness() ||
                       bCurrentEffect != settings.IsBattleEffect() ||
                       bCurrentSkill != settings.IsBattleSkill() ||
                       bCurrentFever != settings.IsBattleFever() ||
                       bCurrentHightouch != settings.IsBattleHightouch();
  if (changed) {
    settings.SetBattleSetting(currentBattleSetting);
    settings.SetBattleBackGroundBrightness(fCurrentBrightness);
    settings.SetIsBattleEffect(bCurrentEffect);
    settings.SetIsBattleSkill(bCurrentSkill);
    settings.SetIsBattleFever(bCurrentFever);
    settings.SetIsBattleHightouch(bCurrentHightouch);
    Data::SaveData::Instance().Save();
  }
  // Reported whether or not something was saved.
  DidDecide();
}

}  // namespace TAVRO::Option::System
