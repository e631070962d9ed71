/*
 * Turns a time left into text and runs the one countdown step an icon may have at a time. A
 * subclass sets `endTime` first, then passes its step to RestartCountdown; CountDownAndHide does
 * the work that such steps share.
 */
#include "quest/ui/base_icon_ui.h"

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"

namespace TAVRO::SceneQuest::UI {

namespace {

/// From this many days left the text counts whole days.
constexpr double kWholeDaysFrom = 2.0;

}  // namespace

std::string BaseIconUI::LeftTimeText(TimeSpan left) {
  using Localize::LocalizeManager;
  if (left.TotalDays() >= kWholeDaysFrom)
    return fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_DAYS")),
                       static_cast<int>(left.TotalDays()));
  // Part seconds are dropped and hours are not wrapped into days: 90061.9 seconds left gives 25
  // hours, 1 minute and 1 second.
  const auto seconds = static_cast<long long>(left.TotalSeconds());
  return fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_TIMES")),
                     seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void BaseIconUI::OnDestroy() {
  StopCountdown();
  UIBase::OnDestroy();
}

void BaseIconUI::RestartCountdown(Step step) {
  StopCountdown();
  coUpdateEndDateTime = StartCoroutine(std::move(step));
  // StopCountdown leaves this set, so a subclass can tell on being shown again that it has a
  // countdown to restart.
  isStartUpdateDateTime = true;
}

void BaseIconUI::StopCountdown() {
  coUpdateEndDateTime.Stop();
  coUpdateEndDateTime = nullptr;
}

Step BaseIconUI::CountDownAndHide(Ref<Text> label) {
  while (true) {
    const TimeSpan left = endTime - App::GameTimer::Now();
    // Tested before the text is written, so an end already past never shows as a negative time.
    if (left.TotalSeconds() <= 0) {
      SetActive(false);
      co_return;
    }
    SetText(label, LeftTimeText(left));
    co_await NextFrame();
  }
}

}  // namespace TAVRO::SceneQuest::UI
