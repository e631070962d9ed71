#include "dance_battle/system/stage_data.h"

#include "data/teams/team_data_manager.h"

namespace TAVRO::SceneBattle {

std::vector<int> StageData::Sins() const {
  std::vector<int> sins;
  // A row without its attribute list gives none.
  if (!_stage || !_stage->sins_list) return sins;
  for (const auto& entry : _stage->sins_list->list)
    if (entry) sins.push_back(entry->sin);
  return sins;
}

void StageData::SetData(Shared<Row> battleStage) {
  _stage = std::move(battleStage);
  mainIndex = 0;
  const std::vector<int> sins = Sins();
  // The server may send a stage without attributes (a boss stage's report then reads 0 for each):
  // its first would be read past the end of the list, and the setting would stop with the loading
  // still up. It is danced without a main attribute.
  mainSins = sins.empty() ? 0 : sins[0];
  subSins.clear();
  if (isBoss() || sins.size() == 2) {
    if (sins.size() >= 2) subSins = {sins[1]};
  } else if (sins.size() >= 3) {
    subSins = {sins[1], sins[2]};
  }
  ApplyToTeams();
}

void StageData::NextStage() {
  const std::vector<int> sins = Sins();
  // Without attributes there is nothing to turn to: the turn would divide by the empty list's
  // length.
  if (isBoss() && !sins.empty()) {
    mainIndex = (mainIndex + 1) % static_cast<int>(sins.size());
    mainSins = sins[mainIndex];
    subSins.clear();
    if (sins.size() >= 2) subSins = {sins[(mainIndex + 1) % sins.size()]};
  }
  ApplyToTeams();
}

int StageData::scoreFullMax() const {
  return _stage ? _stage->value_lv1 + _stage->value_lv2 + _stage->value_lv3 : 0;
}

void StageData::ApplyToTeams() const {
  Data::TeamDataManager::battle().mainSin = mainSins;
  Data::TeamDataManager::battle().subSin = subSins;
}

}  // namespace TAVRO::SceneBattle
