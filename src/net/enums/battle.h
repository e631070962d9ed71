/*
 * Numbers the kinds of stage, grade, chart and skill that battles use. The passive skill
 * enumerations split one skill into parts: what fires it, whom it targets, what it does, when it
 * may fire again, when it ends and what it requires first. Zero has no common meaning among them:
 * it is a real value in PassiveSkillType (appealUp), PassiveSkillTrigger (start) and
 * PassiveSkillTargetSelect (my), but none in PassiveSkillPremiseType, while
 * PassiveSkillRestartType has its none at 1. Equal names differ in number too: always is 3 for a
 * restart and 4 for an end.
 */
#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

// Numbering starts at 1, so an int field left at its default of 0 matches no stage type. The
// triggers further down are numbered in blocks. The score differences 8 to 11 repeat 4 higher as
// ByTurn and 8 higher as ByMySkill: scoreDifferenceRaito is 9, its ByTurn form 13 and its
// ByMySkill form 17. The skill triggers 29 to 40 repeat 12 higher as Win, so mySkill 29 becomes
// mySkillWin 41. The either triggers from 53 on have no First and no Win form.
ENUM(BattleStageType, Otaku = 1, Gothic = 2, Cool = 3, Bright = 4)

/// The grade of a finished battle.
ENUM(BattleStar, D = 1, C = 2, B = 3, A = 4, S = 5)

ENUM(MusicScoreDifficultyType, Normal = 1, Hard = 2, VeryHard = 3)

ENUM(ActiveSkillType, score = 1, counter = 2)

/// Which of its lines an active skill speaks.
ENUM(ActiveSkillWordType, firstWord = 1, counterWord = 2, secondWord = 3, thirdWord = 4)

/// The effect of a passive skill.
ENUM(PassiveSkillType, appealUp = 0, appealDown = 1, excellent = 2, bad = 3, miss = 4,
     criticalUp = 5, skillSpeedUp = 6, skillSpeedDown = 7, skillBlock = 8, great = 9,
     goodPerformance = 10, badPerformance = 11, protection = 12, counterBlock = 13, paralysis = 14,
     refresh = 15, eventProbabilityUp = 16, skillGaugeUp = 17, skillGaugeDown = 18, scoreUp = 19,
     scoreDown = 20, criticalBonusUp = 21, criticalBonusDown = 22, skillPowerUp = 23,
     skillPowerDown = 24, effectCancel = 25, effectExtendedTime = 26, statusBonusUp = 27,
     statusBonusDown = 28)

/// What fires a passive skill.
ENUM(PassiveSkillTrigger, start = 0, myScore = 1, anotherScore = 2, myScoreRatio = 3,
     anotherScoreRatio = 4, turn = 5, everyTurn = 6, remainingTurn = 7, scoreDifference = 8,
     scoreDifferenceRaito = 9, scoreDifferenceLose = 10, scoreDifferenceRaitoLose = 11,
     scoreDifferenceByTurn = 12, scoreDifferenceRaitoByTurn = 13, scoreDifferenceLoseByTurn = 14,
     scoreDifferenceRaitoLoseByTurn = 15, scoreDifferenceByMySkill = 16,
     scoreDifferenceRaitoByMySkill = 17, scoreDifferenceLoseByMySkill = 18,
     scoreDifferenceRaitoLoseByMySkill = 19, time = 20, remainingTime = 21, myCritical = 22,
     myTeamCritical = 23, anotherTeamCritical = 24, everyTeamCritical = 25, myStatus = 26,
     anotherStatus = 27, eitherStatus = 28, mySkill = 29, mySkillFirst = 30, mySkillChain = 31,
     mySkillCounter = 32, myTeamSkill = 33, myTeamSkillFirst = 34, myTeamSkillChain = 35,
     myTeamSkillCounter = 36, anotherSkill = 37, anotherSkillFirst = 38, anotherSkillChain = 39,
     anotherSkillCounter = 40, mySkillWin = 41, mySkillFirstWin = 42, mySkillChainWin = 43,
     mySkillCounterWin = 44, myTeamSkillWin = 45, myTeamSkillFirstWin = 46,
     myTeamSkillChainWin = 47, myTeamSkillCounterWin = 48, anotherSkillWin = 49,
     anotherSkillFirstWin = 50, anotherSkillChainWin = 51, anotherSkillCounterWin = 52,
     eitherSkill = 53, eitherSkillChain = 54, eitherSkillCounter = 55, myTargetSkill = 56,
     myTeamTargetSkill = 57, anotherTargetSkill = 58, eitherTargetSkill = 59)

ENUM(PassiveSkillTargetSelect, my = 0, rand = 1, boss = 2, strong = 3, weak = 4, critical = 5,
     criticalAll = 6, activeSkill = 7, activeSkillAll = 8, skillTarget = 9, skillTargetAll = 10)

ENUM(PassiveSkillTargetTeam, my = 0, another = 1, all = 2)

/// When a passive skill may fire again.
ENUM(PassiveSkillRestartType, none = 1, runTime = 2, always = 3, runTurn = 4)

/// When its effect ends.
ENUM(PassiveSkillEndType, Time = 0, turn = 1, turnRoundUp = 2, ScoreChangeNum = 3, always = 4,
     activeSkillEnd = 5, scoreChangeTiming = 6, scoreChangeTimingByTurn = 7)

/// What a passive skill requires of the stage or the team.
ENUM(PassiveSkillPremiseType, none = 0, stageAttr = 1, boss = 2, stageID = 3, chara = 4,
     charaAll = 5, charaSeries = 6, charaAttr = 7, OnlyCharaAttr = 8, charaAttrAll = 9,
     charaAttrNum = 10)

/// What a met premise changes.
ENUM(PassiveSkillPremiseTargetType, value = 0, probability = 1)

}  // namespace TAVRO::Network
