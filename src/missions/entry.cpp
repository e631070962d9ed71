/*
 * Forwards mission notices, the badge count and the reward card list to MissionApiManager and the
 * board's own modal, keeping no state here.
 */
#include "missions/entry.h"

#include "missions/mission_api_manager.h"
#include "missions/reward/mission_card_list_modal.h"

namespace TAVRO::SceneMission {

void NoticeStartMission(int missionId) {
  MissionApiManager::NoticeStartMissions().push_back(missionId);
}

void SetIsNoticeMissionClear(bool notice) { MissionApiManager::SetIsNoticeMissionClear(notice); }

int MissionBadgeCount() { return MissionApiManager::GetMissionbadgeNum(); }

}  // namespace TAVRO::SceneMission

namespace TAVRO::Mission {

void MissionCardListModal::Open(const std::vector<MissionCardListModalData>& rankingCards,
                                const std::vector<MissionCardListModalData>& huntCards,
                                engine::Action<> closeEvent) {
  // The namespace must be spelled out: inside this class the bare name means the class itself, so
  // the call would recurse endlessly.
  SceneMission::MissionCardListModal::Open(rankingCards, huntCards, std::move(closeEvent));
}

}  // namespace TAVRO::Mission
