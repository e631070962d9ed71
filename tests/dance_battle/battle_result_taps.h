// The taps that close a dance battle's result, shared by the battle's tests and the journeys.
#pragma once

#include "dance_battle/result/result_system.h"
#include "engine/driver/driver.h"

namespace BattleResultTaps {

/// Skips the result screen's presentation with a touch, closes a rank-up dialog over it if one
/// comes, then presses its OK.
inline void Confirm(engine::Driver& driver) {
  using TAVRO::SceneBattle::Result::ResultSystem;
  constexpr const char* kLevelUpOk = "Modal_PlayerLvUp/Card/Ok";
  driver.WaitFor("ResultScreen/Rewards");
  driver.TapAt({960, 700});
  driver.WaitUntil(
      [&driver] { return ResultSystem::IsDirectionFinished() || driver.IsTappable(kLevelUpOk); },
      "the result's OK");
  if (!ResultSystem::IsDirectionFinished()) {
    driver.Seconds(1);  // Taps are not taken while it opens.
    driver.Tap(kLevelUpOk);
  }
  driver.Tap("OkGroup/Ok");
}

}  // namespace BattleResultTaps
