#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::SceneBattle {

/// The flags of the battle being danced, which many parts of the game read.
struct BattleFlags {
  bool isFever = false;
  bool IsBattleFinish = false;
  bool IsBattleRetire = false;
  bool IsBattleTimeup = false;
  /// Set while a turn is judged and for two frames after.
  bool IsBeginningTurn = false;
  /// A server failure stopped the battle; only the quest map clears it.
  bool isErrorEnd = false;
  /// The spotlight of the current turn: 0 none, 1..3.
  int spotType = 0;
  /// The battle loop is running.
  bool IsInBattle = false;
};

/// The rule engine of the dance battle: the loop of turns, their judgement, the skill requests of
/// both sides and every way a battle ends.
class BattleSystem : public BehaviourSingleton<BattleSystem> {
 public:
  static BattleFlags& Flags() { return Global<BattleFlags>(); }
  static bool IsInBattle() { return Flags().IsInBattle; }
  static bool IsErrorEnd() { return Flags().isErrorEnd; }
  static void SetErrorEnd(bool isErrorEnd) { Flags().isErrorEnd = isErrorEnd; }
  /// Stops the clock when a battle exists (it never makes one) and shows the battle error
  /// dialog, whose button finishes the battle.
  static void ErrorStop();
};

}  // namespace TAVRO::SceneBattle
