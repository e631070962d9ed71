#pragma once

#include <vector>

#include "net/master/master_battle.h"

namespace TAVRO::SceneBattle {

/// The stage of the battle and its current attributes: the first of the stage's list is its main
/// attribute, the next ones its sub attributes. Boss stages rotate the list as they change.
class StageData {
 public:
  using Row = Network::Response::MasterBattleStage::List;

  void SetData(Shared<Row> battleStage);
  /// Rotates a boss stage's attributes; on any stage the team powers' attributes follow.
  void NextStage();

  const Shared<Row>& stage() const { return _stage; }
  void stage(Shared<Row> row) { _stage = std::move(row); }
  bool isBoss() const { return _stage && _stage->is_boss == 1; }
  /// The most either side can score.
  int scoreFullMax() const;

  /// The stage's attributes in the row's order; none without a row or list.
  std::vector<int> Sins() const;

  int mainSins = 0;
  std::vector<int> subSins;

 private:
  void ApplyToTeams() const;

  Shared<Row> _stage;
  int mainIndex = 0;
};

}  // namespace TAVRO::SceneBattle
