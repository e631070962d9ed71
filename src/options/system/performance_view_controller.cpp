/*
 * Copies the saved performance settings into fields whenever the panel is enabled, lets the
 * toggles edit those copies and writes them back on OK. Init fills the texts, waits a frame, then
 * sets the toggles and connects the button. OnOk has two ways out: with the level unchanged it
 * tells DidDecide at once, and with a new level it leaves that to ChangeResolution, which tells it
 * only after the fade in.
 */
#include "options/system/performance_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/fade/fade.h"
#include "data/save/save_data.h"
#include "engine/scene/scenes.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Option::System {
namespace {

using Localize::LocalizeManager;

constexpr float kFadeSeconds = 0.5f;

Data::UserData& Settings() { return Data::SaveData::Instance().userData; }

}  // namespace

COMPONENT(PerformanceViewController)

Step PerformanceViewController::Init() {
  const Data::UserData& settings = Settings();
  currentPerformanceType = settings.Performance();
  bStillOn = settings.IsStillOn();
  bEffect = settings.IsEffect();
  SetText(textTitle, LocalizeManager::Get("OPTION_PERFORM_TITLE"));
  // The order matters: a position here is both the number in the text keys and the value cast to
  // PerformanceType, so the third toggle, index 2, reads OPTION_PERFORM_BUTTON2.
  const Ref<SystemToggle> levels[] = {toggleLow, toggleMid, toggleHigh};
  for (int index = 0; index < std::ssize(levels); ++index) SetToggle(levels[index], index);
  if (toggleMovieStill) {
    toggleMovieStill->SetText(LocalizeManager::Get("OPTION_PERFORM_STILL_TITLE"),
                              LocalizeManager::Get("OPTION_PERFORM_STILL_GUIDE"));
    toggleMovieStill->SetTextOnOff(LocalizeManager::Get("OPTION_PERFORM_STILL_ON"),
                                   LocalizeManager::Get("OPTION_PERFORM_STILL_OFF"));
  }
  if (toggleEffect) {
    toggleEffect->SetText(LocalizeManager::Get("OPTION_PERFORM_EFFECT_TITLE"),
                          LocalizeManager::Get("OPTION_PERFORM_EFFECT_GUIDE"));
    toggleEffect->SetTextOnOff(LocalizeManager::Get("OPTION_PERFORM_EFFECT_ON"),
                               LocalizeManager::Get("OPTION_PERFORM_EFFECT_OFF"));
  }
  co_await NextFrame();

  const int current = ToInt(currentPerformanceType);
  for (int index = 0; index < std::ssize(levels); ++index) {
    // A saved level outside 0 to 2 leaves the three toggles as they are. With 1 saved, the middle
    // one goes on and stops taking touches, while the other two go off and take them.
    if (!levels[index] || current < 0 || current >= std::ssize(levels)) continue;
    levels[index]->SetOn(index == current, true);
    levels[index]->SetIsInteractable(index != current);
  }
  if (toggleMovieStill) {
    toggleMovieStill->SetToggle(bStillOn);
    toggleMovieStill->OnToggleChange = {this, [this](bool on) { bStillOn = on; }};
  }
  if (toggleEffect) {
    toggleEffect->SetToggle(bEffect);
    toggleEffect->OnToggleChange = {this, [this](bool on) { bEffect = on; }};
  }
  if (buttonOk) {
    buttonOk->Init(LocalizeManager::Get("OPTION_PERFORM_OK"),
                   {this, &PerformanceViewController::OnOk});
  }
}

void PerformanceViewController::SetToggle(const Ref<SystemToggle>& toggle, int index) {
  if (!toggle) return;
  toggle->SetTabText(LocalizeManager::Get(fmt::format("OPTION_PERFORM_BUTTON{}", index)));
  toggle->SetGuide(LocalizeManager::Get(fmt::format("OPTION_PERFORM_BUTTON_DETAIL{}", index)));
  toggle->OnToggleChange = {this, [this, toggle, index](bool on) {
                              // The level that is on takes no touches, so a tap cannot turn it off
                              // and leave none chosen.
                              if (toggle) toggle->SetIsInteractable(!on);
                              // A level going off leaves the copy alone, so it does not matter
                              // which of the two toggles reports first.
                              if (on) currentPerformanceType = static_cast<PerformanceType>(index);
                            }};
}

void PerformanceViewController::OnOk() {
  Data::UserData& settings = Settings();
  // The comparison is with the saved level, so choosing another and coming back before OK skips
  // the fade.
  if (currentPerformanceType != settings.Performance()) {
    StartCoroutine(ChangeResolution());
    return;
  }
  // With both switches as saved, nothing is stored and the panel just closes.
  if (bStillOn != settings.IsStillOn() || bEffect != settings.IsEffect()) {
    settings.SetIsStillOn(bStillOn);
    settings.SetIsEffect(bEffect);
    Data::SaveData::Instance().Save();
  }
  DidDecide();
}

// The touch block stays until whoever shows the next screen lifts it.
Step PerformanceViewController::ChangeResolution() {
  Data::UserData& settings = Settings();
  // All three choices are stored before the first wait, so they are kept however the rest of the
  // step goes.
  settings.SetPerformance(currentPerformanceType);
  settings.SetIsStillOn(bStillOn);
  settings.SetIsEffect(bEffect);
  Data::SaveData::Instance().Save();
  Common::Loading::LoadingManager::SetTouchBlock(true);
  co_await ::UI::Fade::Out(kFadeSeconds);
  settings.ApplyPerformance();
  co_await NextFrame();
  co_await RedrawAllTexts();
  co_await ::UI::Fade::In(kFadeSeconds);
  DidDecide();
}

// A text drawn on the frame before keeps stretching its old glyphs while the scale changes; one
// hidden for a frame draws them anew at the new pixel density, which is its full redraw.
Step PerformanceViewController::RedrawAllTexts() {
  std::vector<Ref<GameObject>> hidden;
  for (const Ref<GameObject>& root : Scenes::AllRoots()) {
    if (!root->activeSelf()) continue;
    for (const Ref<Text>& text : root->GetComponentsInChildren<Text>(true)) {
      // Texts already switched off are left out, or the second loop would show them by mistake.
      if (!text->gameObject()->activeSelf()) continue;
      text->gameObject()->SetActive(false);
      hidden.push_back(text->gameObject());
    }
  }
  co_await NextFrame();
  for (const Ref<GameObject>& object : hidden) {
    // An object may have been destroyed during the frame's wait.
    if (object) object->SetActive(true);
  }
}

}  // namespace TAVRO::Option::System
