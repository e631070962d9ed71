/*
 * Numbers the kinds and states of events, missions, login bonuses and ranking filters. MissionType
 * and MissionTabType are numbered apart, so one cannot be cast to the other: Daily is 2 as a
 * mission and 3 as a tab.
 */
#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

// BirthDay is 3 here but 5 in LoginBonusType, where 3 is LimitedSum.
ENUM(EventType, Normal = 1, CharacterBirthDay = 2, BirthDay = 3, Other = 4, EventGroup = 5,
     BoxGacha = 6)

ENUM(EventStatus, Prerelease = 1, Release = 2, Close = 3, RevivalRelease = 4, RevivalClose = 5)

ENUM(MissionType, Panel = 1, Daily = 2, Chain = 3, Chara = 4, TotalCardReward = 5, TotalList = 6,
     Cooperation = 7)

ENUM(MissionTabType, Beginner = 1, Event = 2, Daily = 3, Chain = 4, Chara = 5, TimeLimit = 6)

/// Where a mission is carried out.
ENUM(MissionTargetType, None = 0, Gacha = 1, Part = 2, Shop = 3, Quest = 4, NormalQuest = 5,
     HardQuest = 6, Home = 7, Card = 8, Job = 9, Costume = 10, CardStory = 11, FriendList = 12,
     FriendSearch = 13, PartOrEvent = 14, WeekQuest = 15)

ENUM(MissionLockStatus, None = 0, HardQuestlock = 1)

ENUM(LoginBonusType, Normal = 1, LimitedContinue = 2, LimitedSum = 3, DailyLimited = 4,
     BirthDay = 5, Vip = 6, Beginner = 7, Comeback = 8)

ENUM(RankingFilterType, None = 0, Friend = 1)

}  // namespace TAVRO::Network
