#include "scenario/menu/menu_manager.h"

#include "content/sound/se_player.h"
#include "scenario/menu/have_money.h"
#include "scenario/menu/log_view_controller.h"
#include "scenario/play_setting.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv {
namespace {

/// How long Normal auto waits after a page is typed.
constexpr float kNormalAutoSeconds = 1;

void PlaySelectSound() { Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select); }

std::string InPlayerLanguage(const std::string& text) {
  const std::string part = Common::MessageUtility::SplitByLanguage(text);
  return part.empty() ? text : part;
}

}  // namespace

COMPONENT(Adv::MenuManager)

void MenuManager::Awake() {
  SetButtonListener(tapCatcher, {this, [this] { IsClick = true; }});
  SetButtonListener(autoButton, {this, [this] {
                                   PlaySelectSound();
                                   OnAuto();
                                 }});
  SetButtonListener(skipButton, {this, [this] {
                                   PlaySelectSound();
                                   if (!IsDisableSkip) IsSkip = true;
                                 }});
  SetButtonListener(logButton, {this, [this] {
                                  PlaySelectSound();
                                  StartCoroutine(OpenLog());
                                }});
  DisableHaveMoney();
}

void MenuManager::Init(Ref<PlaySetting> setting, Ref<AdvCoroutineManager> stepHost) {
  settings = setting;
  host = stepHost;
  CurrentAutoPlayType = AutoPlayType::Off;
  IsClick = false;
  IsSkip = false;
  IsPause = false;
  if (logVC) logVC->Clear();
  RefreshAutoLook();
  onAutoPlayChanged.Invoke(CurrentAutoPlayType);
}

void MenuManager::StartAutoPlayTimer() {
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
    if (!setting || !setting->IsPause()) {
      timer += Time::deltaTime();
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
  RefreshAutoLook();
  onAutoPlayChanged.Invoke(CurrentAutoPlayType);
}

void MenuManager::RefreshAutoLook() {
  constexpr const char* kKeys[] = {"ADV_AUTO_OFF", "ADV_AUTO_NORMAL", "ADV_AUTO_FAST"};
  if (autoLabel) autoLabel->key = kKeys[static_cast<int>(CurrentAutoPlayType)];
}

void MenuManager::AddLog(LogType type, std::string name, std::string text, bool bAdv) {
  if (!logVC) return;
  text = Message::ReplaceSizeTag(Replace(InPlayerLanguage(text), "\\n", "\n"));
  logVC->Add(type, InPlayerLanguage(name), text, bAdv);
}

void MenuManager::EnableHaveMoney() {
  if (haveMoney) haveMoney->gameObject()->SetActive(true);
}

void MenuManager::DisableHaveMoney() {
  if (haveMoney) haveMoney->gameObject()->SetActive(false);
}

Step MenuManager::OpenLog() {
  const Ref<PlaySetting> setting = settings;
  if (!setting || setting->IsPause()) co_return;
  setting->SetPause(true);
  if (logVC) co_await logVC->Open();
  setting->SetPause(false);
}

}  // namespace TAVRO::Adv
