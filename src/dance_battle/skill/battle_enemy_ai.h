#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"

namespace TAVRO::SceneBattle {

/// Decides when the enemy's characters use their active skills. Each card behaves by its
/// attribute; the first chapters of the main story use gentler behaviours.
class BattleEnemyAI : public Object {
 public:
  NESTED_ENUM(AIType, none = 0, normal = 1, counter = 2)
  NESTED_ENUM(CardAIType, quickly, together, counter, multiple, wait, great, critical)

  static constexpr float waitingTimeCons = 0.5f;

  void Init();
  /// Runs each frame until the battle finishes.
  Step Proc();
  /// 1 or 2; 0 without a stage.
  int getAiSelectMode();
  /// The ready and unblocked positions, centre, left, right.
  std::vector<int> CanActiveSkill();
  bool SkillBlockCheak(int charaNo);
  bool UseSkill(const std::vector<int>& canChara);
  static CardAIType Behaviour(int sin, int table);

  int enemyAutoSkillType = ToInt(AIType::normal);
  bool waitStart = false;
  float waitTime = 0;
  std::array<float, 3> cardWaitTime{};
  std::array<bool, 3> cardWaitflg{};
  int aiSelectModeNum = 0;

 private:
  bool Allows(int position, CardAIType behaviour, const std::vector<int>& canChara);
};

}  // namespace TAVRO::SceneBattle
