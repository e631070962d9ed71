#include "missions/entry.h"

#include "content/localize/localize_manager.h"
#include "missions/mission_api_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneMission {

void NoticeStartMission(int missionId) {
  MissionApiManager::NoticeStartMissions().push_back(missionId);
}

void SetIsNoticeMissionClear(bool notice) { MissionApiManager::SetIsNoticeMissionClear(notice); }

}  // namespace TAVRO::SceneMission

namespace TAVRO::Mission {

void MissionCardListModal::Open(const std::vector<MissionCardListModalData>& /*rankingCards*/,
                                const std::vector<MissionCardListModalData>& /*huntCards*/,
                                engine::Action<> closeEvent) {
  using Localize::LocalizeManager;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  LocalizeManager::Get("EVENT_TOP_HANT_REWARD_INFO_BUTTON_TEXT")));
  if (closeEvent) closeEvent();
}

}  // namespace TAVRO::Mission
