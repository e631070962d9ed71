/*
 * Runs a coroutine that looks at the clock every frame but rewrites the labels only when the local
 * time differs from the one last drawn. Enabling and disabling the object start and stop it.
 */
#include "home/ui/date_time_ui.h"

#include "core/time/game_timer.h"

namespace TAVRO::SceneHome::UI {
namespace {

constexpr int kNoon = 12;

// The minute alone would not do: 10:05 and 11:05 share it, so hour, day and month are compared
// too.
bool SameMinute(const DateTime& a, const DateTime& b) {
  return a.Minute() == b.Minute() && a.Hour() == b.Hour() && a.Day() == b.Day() &&
         a.Month() == b.Month();
}

}  // namespace

COMPONENT(DateTimeUI)

void DateTimeUI::StartDateTimeCount() {
  // Awake, OnEnable and the home's set-up may each call this; a count already running is kept, so
  // two never draw at once.
  if (dateTimeCountProc.IsRunning()) return;
  resultTime = DateTime::MinValue();
  dateTimeCountProc = StartCoroutine(UpdateDateTimeProc());
}

void DateTimeUI::StopDateTimeCount() { std::exchange(dateTimeCountProc, {}).Stop(); }

void DateTimeUI::OnDestroy() {
  StopDateTimeCount();
  UIBase::OnDestroy();
}

// Noon starts the afternoon: 12:30 reads PM, as "12:30 AM" would name half past midnight.
std::string DateTimeUI::AmPm(const DateTime& local) { return local.Hour() < kNoon ? "AM" : "PM"; }

Step DateTimeUI::UpdateDateTimeProc() {
  while (true) {
    const DateTime local = App::GameTimer::Now().ToLocalTime();
    if (!SameMinute(local, resultTime)) Show(local);
    co_await NextFrame();
  }
}

void DateTimeUI::Show(const DateTime& local) {
  SetText(textMonth, Format("{0:D2}", local.Month()));
  SetText(textDay, Format("{0:D2}", local.Day()));
  SetText(textWeek, ToUpper(local.ToString("dddd")));
  SetText(textAmPm, AmPm(local));
  SetText(textTime, Format("{0:D2}:{1:D2}", local.Hour(), local.Minute()));
  resultTime = local;
}

}  // namespace TAVRO::SceneHome::UI
