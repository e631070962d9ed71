#include "core/time/game_timer.h"

#include "core/extensions/string_extension.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::App {
namespace {

struct PauseState {
  bool isResetTimer = false;
};

bool& Paused() { return Global<PauseState>().isResetTimer; }

}  // namespace

COMPONENT(GameTimer)

bool GameTimer::isResetTimer() { return Paused(); }

DateTime GameTimer::Now() {
  const Ref<GameTimer> timer = Instance();
  const DateTime base = timer->serverBaseTime;
  if (base == DateTime::MaxValue() || base == DateTime::MinValue()) return DateTime::UtcNow();
  timer->currentTime =
      base.AddSeconds(Time::realtimeSinceStartup() - timer->startupSettingElapsedTime);
  return timer->currentTime;
}

void GameTimer::SettingServerBaseTime(std::string_view base_time) {
  const Ref<GameTimer> timer = Instance();
  const DateTime running = Now();
  const bool wasReported = timer->serverBaseTime != DateTime::MaxValue() &&
                           timer->serverBaseTime != DateTime::MinValue();
  DateTime reported;
  if (!StringExtension::TryDateTime(base_time, reported)) {
    reported = DateTime::UtcNow();
    Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(fmt::format(
        "[GameTimer.SettingServerBaseTime]DateTime Parse Failed. base_time={}", base_time)));
  } else if (wasReported && running >= reported && running < reported.AddSeconds(1)) {
    // The server reports whole seconds: a running clock within the reported second already
    // agrees with it. Taking the truncated value would move the clock back by up to a second at
    // every reply: countdowns would show a second again, and a period that had just ended would
    // read as open once more.
    reported = running;
  }
  timer->serverBaseTime = reported;
  timer->startupSettingElapsedTime = Time::realtimeSinceStartup();
}

void GameTimer::OnApplicationPause(bool paused) {
  if (paused) {
    Paused() = true;
  } else {
    StartCoroutine(ProcessResumeSleep());
  }
}

Step GameTimer::ProcessResumeSleep() {
  if (bProcessResumeSleep) co_return;
  Paused() = false;
}

}  // namespace TAVRO::App
