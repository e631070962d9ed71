/*
 * Merges the battle stages of each master data reply into one global list.
 * MasterBattleStage::Cache passes its rows to Set, and Get searches what has gathered.
 */
#include "net/master/battle_stage_data_manager.h"

#include "core/prelude.h"
#include "net/records/row_search.h"

namespace TAVRO::Data {

using Network::Response::FindRow;
using Stage = Network::Response::MasterBattleStage::List;

namespace {

/// In the order the stages first came.
struct KnownBattleStages {
  Array<Shared<Stage>> battleStages = Array<Shared<Stage>>::Empty();
};

}  // namespace

void BattleStageDataManager::Set(const MasterBattleStage& battleStage) {
  Array<Shared<Stage>>& stages = Global<KnownBattleStages>().battleStages;
  for (const Shared<Stage>& stage : battleStage.list) {
    if (!stage) continue;
    // A linear search by id keeps one row per stage. If a reply repeats an id, its later row wins.
    const int held =
        stages.FindIndex([&](const Shared<Stage>& row) { return row && row->id == stage->id; });
    if (held < 0) {
      stages.Add(stage);
    } else {
      // Replaced in place, so the stage keeps its position.
      stages[held] = stage;
    }
  }
}

Shared<Stage> BattleStageDataManager::Get(int partID) {
  return FindRow(Global<KnownBattleStages>().battleStages, &Stage::id, partID);
}

}  // namespace TAVRO::Data

void TAVRO::Network::Response::MasterBattleStage::Cache() const {
  Data::BattleStageDataManager::Set(*this);
}
