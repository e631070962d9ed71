#pragma once

#include "net/master/master_battle.h"

namespace TAVRO::Data {

/// Every battle stage that any master data has brought. It outlives a restart of the game.
class BattleStageDataManager {
 public:
  using MasterBattleStage = Network::Response::MasterBattleStage;

  /// Replaces the stages it has again and keeps the others.
  static void Set(const MasterBattleStage& battleStage);
  static engine::Shared<MasterBattleStage::List> Get(int partID);
};

}  // namespace TAVRO::Data
