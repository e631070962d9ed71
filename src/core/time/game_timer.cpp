#include "core/time/game_timer.h"

#include "core/extensions/string_extension.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::App {

COMPONENT(GameTimer)

DateTime GameTimer::Now() {
  const DateTime base = ServerBaseTime();
  if (base == DateTime::MaxValue() || base == DateTime::MinValue()) return DateTime::UtcNow();
  return base.AddSeconds(Time::realtimeSinceStartup() - StartupSettingElapsedTime());
}

void GameTimer::SettingServerBaseTime(std::string_view base_time) {
  const Ref<GameTimer> timer = Instance();
  if (!StringExtension::TryDateTime(base_time, timer->serverBaseTime)) {
    timer->serverBaseTime = DateTime::UtcNow();
    Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(fmt::format(
        "[GameTimer.SettingServerBaseTime]DateTime Parse Failed. base_time={}", base_time)));
  }
  timer->startupSettingElapsedTime = Time::realtimeSinceStartup();
}

}  // namespace TAVRO::App
