#pragma once

#include "engine/base/global.h"

namespace TAVRO::Battle {

// Stands in until the dance battle is built.
class BattleSystem {
 public:
  static bool IsInBattle() { return false; }
};

}  // namespace TAVRO::Battle

namespace TAVRO::SceneBattle {

// Stands in until the dance battle is built.
struct Option {
  int stageId = 0;
  bool IsWin = false;
  int MissionCount = 0;
};

/// What the last battle was given and how it ended.
inline Option& CurrentOption() { return engine::Global<Option>(); }

}  // namespace TAVRO::SceneBattle
