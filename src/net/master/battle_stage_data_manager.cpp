#include "net/master/battle_stage_data_manager.h"

#include <unordered_map>

#include "core/prelude.h"

namespace TAVRO::Data {

namespace {

struct KnownBattleStages {
  std::unordered_map<int, Shared<Network::Response::MasterBattleStage::List>> battleStages;
};

}  // namespace

void BattleStageDataManager::Set(const MasterBattleStage& battleStage) {
  for (const auto& stage : battleStage.list) {
    if (stage) Global<KnownBattleStages>().battleStages[stage->id] = stage;
  }
}

Shared<BattleStageDataManager::MasterBattleStage::List> BattleStageDataManager::Get(int partID) {
  const auto& stages = Global<KnownBattleStages>().battleStages;
  const auto found = stages.find(partID);
  return found == stages.end() ? nullptr : found->second;
}

}  // namespace TAVRO::Data

void TAVRO::Network::Response::MasterBattleStage::Cache() const {
  Data::BattleStageDataManager::Set(*this);
}
