/*
 * Answers who took part in an activation and totals its values, with the side of the first entry
 * as the reference for what counts as a counter. The entries are read afresh on each call, so
 * results change as skills join.
 */
#include "dance_battle/skill/active_skill_use_situation.h"

#include "dance_battle/passive/influence.h"
#include "dance_battle/system/battle_rules.h"

namespace TAVRO::SceneBattle {

bool ActiveSkillUseSituation::isUseCounter() const {
  for (const data& entry : datas)
    if (entry.isPlayer != isPlayerFirst()) return true;
  return false;
}

bool ActiveSkillUseSituation::IsUseSkill(bool isPlayer, int charaNo) const {
  for (const data& entry : datas)
    if (entry.isPlayer == isPlayer && (charaNo == -1 || entry.charaNo == charaNo)) return true;
  return false;
}

bool ActiveSkillUseSituation::IsUseCounter(bool isPlayer, int charaNo) const {
  // The empty test must come first, because isPlayerFirst reads entry 0 with at(), which throws on
  // an empty list.
  return !datas.empty() && isPlayer != isPlayerFirst() && IsUseSkill(isPlayer, charaNo);
}

int ActiveSkillUseSituation::Adjusted(const data& entry) {
  // Multiplying before dividing keeps the percentage from being cut to a whole factor in integer
  // arithmetic.
  return entry.value *
         (kPercent + Influence(SkillInfluence::skillPower, entry.isPlayer, entry.charaNo)) /
         kPercent;
}

int ActiveSkillUseSituation::GetScore(bool isPassive) const {
  int score = 0;
  for (const data& entry : datas) {
    const int value = isPassive ? Adjusted(entry) : entry.value;
    score += entry.isPlayer == isPlayerFirst() ? value : -value;
  }
  return score;
}

int ActiveSkillUseSituation::GetResultScore() const {
  int first = 0;
  int counter = 0;
  for (const data& entry : datas)
    (entry.isPlayer == isPlayerFirst() ? first : counter) += Adjusted(entry);
  // This is the winner's full total, not the margin: 800 against 500 gives 800, and a tie at 500
  // gives -500 because the comparison is strict.
  return first > counter ? first : -counter;
}

}  // namespace TAVRO::SceneBattle
