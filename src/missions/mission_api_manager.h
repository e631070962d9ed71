#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/date_time.h"

namespace TAVRO::SceneMission {

/// The mission state that outlives the mission board: what the server has announced since the
/// last fetch, and the number on the home screen's mission badge.
class MissionApiManager {
 public:
  /// Mission ids that notice toasts announced since the last fetch.
  static std::vector<int>& NoticeStartMissions();
  /// A mission notice was shown since the last fetch, so the next one must fetch.
  static bool IsNoticeMissionClear();
  static void SetIsNoticeMissionClear(bool notice);

  /// From the cached replies alone: one per achieved order, one for a tab with news and nothing
  /// achieved, and one while today's free AP window is open and not yet collected.
  static int GetMissionbadgeNum();

  static void Reset();
};

}  // namespace TAVRO::SceneMission
