#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/date_time.h"
#include "engine/step/step.h"
#include "net/api/mission.h"
#include "net/records/mission.h"

namespace TAVRO::SceneMission {

class MissionDataController;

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

  /// Fetches the tab list, fills `missionData` at once from the cached mission list, and asks for
  /// the mission list again, without waiting, when it is forced, was never fetched, a mission
  /// notice came, a tab was updated since the last fetch or a tab holds a cooperation mission.
  /// The tabs whose missions change are marked updating until the list arrives; then
  /// `didGetList` runs. `bForceTabList` changes nothing: the tab list is always fetched.
  static Step GetMissionData(Shared<MissionDataController> missionData, Action<> didGetList,
                             bool bForceTabList, bool bForceGetList);
  /// Fetches the mission list and waits for it.
  static Step ListGet();
  /// Claims the orders in one request and gives back that request. A claim the server answered
  /// marks its orders received in the cached list whatever the result says (the caller presents
  /// it); one that failed marks nothing. Its first order stays pending only while it runs, also
  /// when the step is stopped half-way.
  static StepOf<Ref<Network::Api::InfoReceiveMission>> GetReward(std::vector<int> orderIds);
  /// Claims the time-limited AP and gives back that request; the last claim time is set whenever
  /// the server answered, whatever it said, and not after a request that never reached it.
  static StepOf<Ref<Network::Api::InfoReceiveMissionTimeLimit>> InfoReceiveMissionTimeLimit();
  /// Tells the server that a tab with news was seen; nothing for a tab without.
  static void InfoViewMission(const Shared<Network::Response::MissionTab::List>& tab);

  /// Orders claimed since the last ListGet, whose done stamp is still to play once.
  static std::vector<int>& changeOrderId();
  /// The first order of each claim in flight.
  static const std::vector<int>& loadingOrderId();
  /// The newest tab update already fetched.
  static DateTime lastTabDate();

  static void Reset();
};

}  // namespace TAVRO::SceneMission
