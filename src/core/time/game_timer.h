#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::App {

/// The server's clock: its last reported time plus the real time since, so that changing the
/// device's clock changes nothing. It survives a restart.
class GameTimer : public BehaviourSingleton<GameTimer> {
 public:
  /// Universal time; the device's until the server has reported one.
  static DateTime Now();
  /// Only keeps the value as the last one read: the clock does not move.
  static void SetNow(DateTime value) { Instance()->currentTime = value; }
  /// The latest date-time until the server has reported one.
  static DateTime ServerBaseTime() { return Instance()->serverBaseTime; }
  static double StartupSettingElapsedTime() { return Instance()->startupSettingElapsedTime; }
  /// Takes the `base_time` of a reply.
  static void SettingServerBaseTime(std::string_view base_time);

  /// The game is in the background; AP does not regenerate meanwhile. One for the game, whichever
  /// clock object reported it.
  static bool isResetTimer();

  /// A resume handling is running: a resume meanwhile leaves the game paused.
  bool bProcessResumeSleep = false;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  /// The game counts as back from the background.
  Step ProcessResumeSleep();

  DateTime serverBaseTime = DateTime::MaxValue();
  /// The last time read from the server's clock, for whoever inspects the clock.
  DateTime currentTime = DateTime::Now();
  double startupSettingElapsedTime = Time::realtimeSinceStartup();
};

}  // namespace TAVRO::App
