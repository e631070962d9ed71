#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::SceneBattle {

/// What the battle asks the passive skill engine: the total of an influence kind in force.
ENUM(SkillInfluence, appeal = 0, excellent = 1, bad = 2, miss = 3, critical = 4, skillSpeed = 5,
     skillBlock = 6, great = 7, performance = 8, protection = 9, counterBlock = 10, paralysis = 11,
     eventProbabilityUp = 12, criticalBonus = 13, skillPower = 14, statusBonus = 15, autoSkill = 16,
     reflect = 17, skillGaugeStop = 18, confusion = 19)

/// The kind's total on side `isPlayer` at position `charaNo` (-1 the whole team); 0 when there is
/// no battle engine. Paralysis, confusion and the automatic skill are asked leaving out effects not
/// yet started.
int Influence(SkillInfluence kind, bool isPlayer, int charaNo = -1, int skillTarget = -1);
/// A status that only subtracts is in force at that position.
inline bool IsUnder(SkillInfluence kind, bool isPlayer, int charaNo) {
  return Influence(kind, isPlayer, charaNo) != 0;
}

}  // namespace TAVRO::SceneBattle
