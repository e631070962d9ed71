#include "missions/entry.h"

#include "missions/mission_api_manager.h"

namespace TAVRO::SceneMission {

void NoticeStartMission(int missionId) {
  MissionApiManager::NoticeStartMissions().push_back(missionId);
}

void SetIsNoticeMissionClear(bool notice) { MissionApiManager::SetIsNoticeMissionClear(notice); }

}  // namespace TAVRO::SceneMission
