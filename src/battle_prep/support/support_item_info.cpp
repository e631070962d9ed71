/*
 * Clears the glow-stick choices held in the shared singleton and in the teams.
 */
#include "battle_prep/support/support_item_info.h"

#include "battle_prep/entry.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::SceneQuest::SupportItemInfo {

COMPONENT(SceneQuest::SupportItemInfo::SupportItemInfo)

void SupportItemInfo::InitAllInfo() {
  SelectCharaID(0);
  IsSetItemIcon(false);
  SupportItemIcon().fill(nullptr);
  SupportItemIDList().fill(0);
}

}  // namespace TAVRO::SceneQuest::SupportItemInfo

namespace TAVRO::SceneQuest {

// The choice lives in two places, so both are emptied; each team recalculates after its slots go
// to 0, or its parameters could still reflect the old sticks.
void InitAllSetCyalumesInfo() {
  SupportItemInfo::SupportItemInfo::InitAllInfo();
  const auto clear = [](const Shared<Data::TeamData>& team) {
    if (!team) return;
    team->setCyalumes.fill(0);
    team->ParamCalculation();
  };
  clear(Data::TeamDataManager::saveRecommendedTeam());
  for (const auto& team : Data::TeamDataManager::teamList()) clear(team);
}

}  // namespace TAVRO::SceneQuest
