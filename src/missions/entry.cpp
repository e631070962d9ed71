#include "missions/entry.h"

#include "core/app/app_scene_manager.h"
#include "missions/mission_api_manager.h"

namespace TAVRO::SceneMission {

void SceneMission::BackMission() {
  if (const auto app = SceneHome::App::AppSceneManager::LatestScene()) app->SetReturnPrevApp();
}

void NoticeStartMission(int missionId) {
  MissionApiManager::NoticeStartMissions().push_back(missionId);
}

void SetIsNoticeMissionClear(bool notice) { MissionApiManager::SetIsNoticeMissionClear(notice); }

}  // namespace TAVRO::SceneMission
