/*
 * Names the kinds and states that card code and master rows share, and holds no data or behaviour
 * of its own. CardDataManager inherits the struct, so the sets can be named through it as well as
 * through CardEnums. CardSortType picks the key that CardOrder sorts by, while the skill sets are
 * split between the rhythm game and the dance battle. The trigger set for passive skills is an
 * alias of the network layer's enumeration, so that one has a single definition for both sides.
 */
#pragma once

#include "engine/reflect/enum.h"
#include "net/enums/battle.h"

namespace TAVRO::Data {

/// The value sets of the card master data, reached through CardDataManager. Some differ from the
/// server's enumerations of the same name; master rows use the numbers given here.
struct CardEnums {
  // Rarity and PassiveSkillRestartType spell out their numbers and start at 1, so 0 names no value
  // in either. In the other sets a number rests on the name's place in the list: inserting or
  // reordering names would change what existing master rows mean.
  NESTED_ENUM(Rarity, N = 1, R = 2, SR = 3, SSR = 4, UR = 5)
  NESTED_ENUM(CardSortType, rare, level, chara, get, param, unlockProgress, none)
  NESTED_ENUM(ActiveSkillType, score, counter)
  NESTED_ENUM(ActiveSkillWordType, firstWord, counterWord, secondWord, thirdWord)

  // Skills in the rhythm game.
  NESTED_ENUM(SkillTriggerType, StartGame, ElapsedTime, AchievedCombos, AchievedPerfects,
              LostHealth, FeverTime)
  NESTED_ENUM(SkillEffectType, NotesScoreUpAtAllNotes, ScorePlus, AllPerfectJudges, Invincible,
              MaxHealthUp, NotesScoreUpAtNiceOrMore, NotesScoreUpAtGreatOrMore,
              NotesScoreUpAtPerfectOrMore, ChangeTimingNiceAndGreatToPerfect,
              ChangeTimingGreatToPerfect, ChangeTimingNiceToGreat, ChangeTimingMissToNice,
              NotesScoreUpAtNice, NotesScoreUpAtGreat, NotesScoreUpAtPerfect,
              NotesScoreUpAtCurrentPlayerAttribute, NotesAttributeBonus, ScoreUpAtComboBonus)

  // Skills in the dance battle.
  NESTED_ENUM(PassiveSkillTargetTeam, my, another, all)
  NESTED_ENUM(PassiveSkillRestartType, none = 1, runTime = 2, always = 3, runTurn = 4)
  NESTED_ENUM(PassiveSkillEndType, Time, turn, turnRoundUp, ScoreChangeNum, always, activeSkillEnd,
              scoreChangeTiming, scoreChangeTimingByTurn)
  NESTED_ENUM(PassiveSkillPremiseType, none, stageAttr, boss, stageID, chara, charaAll, charaSeries,
              charaAttr, OnlyCharaAttr, charaAttrAll, charaAttrNum)
  NESTED_ENUM(PassiveSkillPremiseTargetType, value, probability)
  NESTED_ENUM(PassiveSkillTargetSelect, my, rand, boss, strong, weak, critical, criticalAll,
              activeSkill, activeSkillAll, skillTarget, skillTargetAll)
  NESTED_ENUM(PassiveSkillType, appealUp, appealDown, excellent, bad, miss, criticalUp,
              skillSpeedUp, skillSpeedDown, skillBlock, great, goodPerformance, badPerformance,
              protection, counterBlock, paralysis, eventProbabilityUp, refresh, skillGaugeUp,
              skillGaugeDown, scoreUp, scoreDown, criticalBonusUp, criticalBonusDown, skillPowerUp,
              skillPowerDown, effectCancel, effectExtendedTime, statusBonusUp, statusBonusDown,
              frog, berserker, zombies, sleep, poison, blackout, scarecrow, Confusion, reflect)
  using PassiveSkillTrigger = Network::PassiveSkillTrigger;
};

}  // namespace TAVRO::Data
