#include "home/ui/home_ui.h"

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "home/ui/lock_screen_ui.h"

namespace TAVRO::Home {
namespace {

using Localize::LocalizeManager;

std::string ClockText(const DateTime& now) { return now.ToString("HH:mm"); }

std::string DateText(const DateTime& now) {
  const std::string weekday = LocalizeManager::Get(fmt::format("HOME_WEEKDAY_{}", now.DayOfWeek()));
  return fmt::format(fmt::runtime(LocalizeManager::Get("HOME_LOCK_DATE")), now.Month(), now.Day(),
                     weekday);
}

}  // namespace

COMPONENT(HomeUI)

void HomeUI::Initialize() {
  shownMinute = -1;
  Update();
}

void HomeUI::Update() {
  const DateTime now = App::GameTimer::Now().ToLocalTime();
  if (now.Minute() == shownMinute) return;
  shownMinute = now.Minute();
  SetText(lockTimeText, ClockText(now));
  SetText(statusTimeText, ClockText(now));
  SetText(lockDateText, DateText(now));
}

void HomeUI::SetAvtiveUI(UINumber ui, bool active) {
  switch (ui) {
    case UINumber::LOCK_SCREEN:
      lockScreen->gameObject()->SetActive(active);
      break;
    case UINumber::MESSAGEBOX:
      if (messageBoxRoot) messageBoxRoot->SetActive(active);
      break;
  }
}

void HomeUI::SetActiveCanvas(CanvasNumber canvas, bool active) {
  const Ref<GameObject>& root = canvas == CanvasNumber::BG      ? canvasBG
                                : canvas == CanvasNumber::CHARA ? canvasChara
                                                                : canvasUI;
  root->SetActive(active);
}

Step HomeUI::PlayLockScreenAnimation() { co_await lockScreen->PlayUnlockAnimation(); }

Step HomeUI::PlayHomeAnimation() {
  if (!homeAnim || !homeAnim->Play("Home_Start")) co_return;
  co_await While([this] { return homeAnim && homeAnim->IsPlaying("Home_Start"); });
}

}  // namespace TAVRO::Home
