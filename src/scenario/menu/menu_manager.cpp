/*
 * Turns taps and menu buttons into flags and timed steps for a running scenario. Waiting code
 * polls IsClick, IsSkip and IsMessageContinuable from frame to frame, while backlog, volume,
 * hidden window and share hold the PlaySetting's pause until they end. Init supplies that setting
 * and the host that runs the longer steps; both are held weakly and so checked at each use. An
 * auto mode change goes to the buttons, the screen sleep setting and the listeners.
 */
#include "scenario/menu/menu_manager.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/tap_effect_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "options/entry.h"
#include "platform/share/share.h"
#include "scenario/menu/auto_button.h"
#include "scenario/menu/have_money.h"
#include "scenario/menu/log_view_controller.h"
#include "scenario/menu/toggle_menu.h"
#include "scenario/play_setting.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv {
namespace {

/// How long Normal auto waits after a page is typed.
constexpr float kNormalAutoSeconds = 1;
/// Where the controls wait while a picture is taken: far off the screen.
const Vec3 kAway{10000, 0, 0};
/// Frames for the moved controls to be drawn away before the picture is taken.
constexpr int kShareSettleFrames = 2;
/// A share that has not been handed over by then has failed; the story goes on.
constexpr double kShareWaitSeconds = 10;

void PlaySelectSound() { Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select); }

std::string InPlayerLanguage(const std::string& text) {
  // Text that yields no part for the language is shown whole rather than lost.
  const std::string part = Common::MessageUtility::SplitByLanguage(text);
  return part.empty() ? text : part;
}

}  // namespace

COMPONENT(Adv::MenuManager)

void MenuManager::Awake() {
  SetButtonListener(eventTrigger, {this, [this] { IsClick = true; }});
  DisableHaveMoney();
  if (toggleMenu) {
    toggleMenu->OnSkip = {this, [this] {
                            if (!IsDisableSkip) IsSkip = true;
                          }};
    toggleMenu->OnLog = {this, [this] { StartCoroutine(OpenLog()); }};
    toggleMenu->OnVolume = {this, [this] { StartCoroutine(OpenVolume()); }};
    toggleMenu->OnUiDisplay = {this, [this] { StartOnHost(DisableUI()); }};
    toggleMenu->OnShare = {this, [this] { StartOnHost(Share()); }};
  }
  SetActive(goLogo, false);
  if (textCopyRight) textCopyRight->key = "COPYRIGHT";
}

void MenuManager::StartOnHost(Step step) {
  // A step needs a live host; without one it is dropped and the button does nothing.
  if (const Ref<AdvCoroutineManager> stepHost = host) stepHost->StartCoroutine(std::move(step));
}

void MenuManager::Init(Ref<PlaySetting> setting, Ref<AdvCoroutineManager> stepHost) {
  settings = setting;
  host = stepHost;
  // Reset before the buttons are set up, since their Init draws the look from this mode.
  CurrentAutoPlayType = AutoPlayType::Off;
  const Action<> onAuto{this, &MenuManager::OnAuto};
  if (autoButton) autoButton->Init(this, onAuto);
  if (autoButtonSns) autoButtonSns->Init(this, onAuto);
  if (toggleMenu) toggleMenu->Init();
  IsClick = false;
  IsSkip = false;
  IsPause = false;
  if (haveMoney && setting) {
    haveMoney->OnShop = {this, [this] {
                           // The setting is looked up when the shop opens, as the play may have
                           // ended since Init.
                           if (const Ref<PlaySetting> held = settings) {
                             held->SetPause(true);
                             held->DisableParticles();
                           }
                         }};
    haveMoney->OnReturnAdv = {this, [this] {
                                if (const Ref<PlaySetting> held = settings) {
                                  held->SetPause(false);
                                  held->RevertParticles();
                                }
                              }};
  }
  Screen::SetNeverSleep(false);
  // Tells the listeners too, so that a message box set for another mode types at the Off speed
  // again.
  onAutoPlayChanged.Invoke(CurrentAutoPlayType);
}

void MenuManager::SetAdvMode() {
  if (toggleMenu) toggleMenu->Init();
  SetActive(autoButton, true);
  SetActive(autoButtonSns, false);
}

void MenuManager::SetSnsMode() {
  if (toggleMenu) toggleMenu->InitSns();
  SetActive(autoButton, false);
  SetActive(autoButtonSns, true);
}

void MenuManager::SetPhoneMode() {
  if (toggleMenu) toggleMenu->InitPhone();
}

void MenuManager::SetColliderEnable(bool enable) {
  if (!eventTrigger) return;
  eventTrigger->SetEnabled(enable);
  // Taps then reach what lies behind the menu.
  SetRaycastTarget(eventTrigger->GetComponent<Graphic>(), enable);
}

void MenuManager::StartAutoPlayTimer() {
  // Each page starts its own count: the flag is cleared and the old timer stopped, so that a late
  // one cannot release the new page. Without a host no timer runs and the page waits for a tap or
  // a skip.
  IsMessageContinuable = false;
  timer = 0;
  coTimer.Stop();
  if (const Ref<AdvCoroutineManager> stepHost = host) {
    coTimer = stepHost->StartCoroutine(AutoPlayTimer());
  }
}

void MenuManager::StopAutoPlayTimer() { coTimer.Stop(); }

Step MenuManager::AutoPlayTimer() {
  while (true) {
    const Ref<PlaySetting> setting = settings;
    // Time under a pause is not counted.
    if (!setting || !setting->IsPause()) {
      timer += Time::deltaTime();
      // Fast needs no wait at all. Normal needs more than 1: with frames of 0.25 seconds the timer
      // reads 1.0 on the fourth, which is not enough, and 1.25 on the fifth releases the page. Off
      // counts as well, so a switch to Normal after five seconds goes on at the next check.
      if (CurrentAutoPlayType == AutoPlayType::Fast ||
          (CurrentAutoPlayType == AutoPlayType::Normal && timer > kNormalAutoSeconds)) {
        IsMessageContinuable = true;
        co_return;
      }
    }
    co_await NextFrame();
  }
}

void MenuManager::OnAuto() {
  PlaySelectSound();
  switch (CurrentAutoPlayType) {
    case AutoPlayType::Off:
      CurrentAutoPlayType = AutoPlayType::Normal;
      break;
    case AutoPlayType::Normal:
      CurrentAutoPlayType = AutoPlayType::Fast;
      break;
    case AutoPlayType::Fast:
      CurrentAutoPlayType = AutoPlayType::Off;
      break;
  }
  // A story that reads itself keeps the screen awake; the system decides again once it is off.
  Screen::SetNeverSleep(CurrentAutoPlayType != AutoPlayType::Off);
  // The buttons read CurrentAutoPlayType, so the mode must be set by now.
  RefreshAutoLook();
  onAutoPlayChanged.Invoke(CurrentAutoPlayType);
}

void MenuManager::RefreshAutoLook() {
  if (autoButton) autoButton->SetView();
  if (autoButtonSns) autoButtonSns->SetView();
}

void MenuManager::AddLog(LogType type, std::string name, std::string text, bool bAdv) {
  if (!logVC) return;
  // Language first, then written line breaks become real ones, then the size tags take the font
  // size kept from the message box.
  text = Message::ReplaceSizeTag(Replace(InPlayerLanguage(text), "\\n", "\n"));
  logVC->Add(type, InPlayerLanguage(name), text, bAdv);
}

void MenuManager::EnableHaveMoney() { SetActive(haveMoney, true); }

void MenuManager::DisableHaveMoney() { SetActive(haveMoney, false); }

Step MenuManager::Paused(Step body) {
  const Ref<PlaySetting> setting = settings;
  // A second holder would end the pause of the first when it closed: with the backlog open, a
  // press on volume does nothing.
  if (!setting || setting->IsPause()) co_return;
  setting->SetPause(true);
  co_await body;
  // The setting may be gone when the play ended meanwhile.
  if (const Ref<PlaySetting> still = settings) still->SetPause(false);
}

Step MenuManager::ShowLog() {
  if (logVC) co_await logVC->Open();
}

Step MenuManager::OpenLog() { co_await Paused(ShowLog()); }

Step MenuManager::ShowVolume() {
  if (optionSoundPrefab) co_await Option::RunSoundModal(Instantiate(optionSoundPrefab));
}

Step MenuManager::OpenVolume() { co_await Paused(ShowVolume()); }

Step MenuManager::DisableUI() {
  const Ref<PlaySetting> setting = settings;
  if (!setting || setting->IsPause()) co_return;
  setting->SetPause(true);
  if (WillDisableUI) WillDisableUI();
  // The finger that pressed the button is not the touch that brings the window back.
  while (Input::GetMouseButton()) co_await NextFrame();
  while (!Input::GetMouseButtonDown()) co_await NextFrame();
  if (DidDisableUI) DidDisableUI();
  if (const Ref<PlaySetting> still = settings) still->SetPause(false);
}

void MenuManager::BeforeShare() {
  savedActives.clear();
  const auto away = [&](const Ref<Transform>& moved) {
    if (!moved) return;
    // The present position is what AfterShare restores, so BeforeShare must not run twice in
    // between: the second run would save the far position as home.
    savedActives.emplace_back(moved, moved->localPosition());
    // Moved rather than switched off: the fold-out menu's OnDisable would drop its back action.
    moved->SetLocalPosition(kAway);
  };
  if (toggleMenu) away(toggleMenu->transform());
  if (autoButton) away(autoButton->transform());
  if (autoButtonSns) away(autoButtonSns->transform());
  if (logVC) away(logVC->transform());
}

void MenuManager::AfterShare() {
  for (const auto& [moved, position] : savedActives) {
    if (moved) moved->SetLocalPosition(position);
  }
  savedActives.clear();
}

// The pause ends however the share went: a picture that could not be written or handed over
// must not leave the story held for ever.
Step MenuManager::Share() {
  const Ref<PlaySetting> setting = settings;
  // Everything that changes the picture is done before the settle frames: the logo on, tap effects
  // off, the controls away.
  SetActive(goLogo, true);
  if (setting) setting->SetPause(true);
  UI::TapEffectManager::SetEnable(false);
  BeforeShare();
  for (int frame = 0; frame < kShareSettleFrames; ++frame) co_await NextFrame();
  using OrbisUtil::Share::Share;
  const Coroutine sharing = StartCoroutine(Share::ShareScreenShot(
      TAVRO::Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::ShareMessage)));
  // One deadline covers both waits: begun at 100, it ends at 110, and a picture that takes until
  // 104 leaves 6 seconds for the hand-over.
  const double deadline = Time::realtimeSinceStartup() + kShareWaitSeconds;
  const auto inTime = [deadline] { return Time::realtimeSinceStartup() < deadline; };
  while (sharing.IsRunning() && inTime()) co_await NextFrame();
  // Past the deadline the picture step may still be running; it is ended before the controls
  // return.
  sharing.Stop();
  co_await NextFrame();
  UI::TapEffectManager::SetEnable(true);
  AfterShare();
  SetActive(goLogo, false);
  // The share sheet has the picture; the story goes on once it has been handed over and reported.
  while (!Share::IsFinished() && inTime()) co_await NextFrame();
  if (const Ref<PlaySetting> still = settings) still->SetPause(false);
}

}  // namespace TAVRO::Adv
