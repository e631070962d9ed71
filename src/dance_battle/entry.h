#pragma once

namespace TAVRO::Battle {

// Stands in until the dance battle is built.
class BattleSystem {
 public:
  static bool IsInBattle() { return false; }
};

}  // namespace TAVRO::Battle
