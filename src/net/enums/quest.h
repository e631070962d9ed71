#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// How far a chapter or chat has been read.
ENUM(ChapterStatus, Unread = 0, Reading = 1, AlreadyRead = 2, Skip = 3)

ENUM(DifficultyType, Easy = 1, Normal = 2, Hard = 3)

ENUM(PartType, None = -1, BattleNomal = 1, BattleBoss = 2, Scenario = 3, ChapterNext = 4,
     ChapterBack = 5)

ENUM(MapType, Normal = 1, Secret = 2)

ENUM(SaveStatus, Begin = 1, InProgress = 2, End = 3)

/// What a campaign boosts.
ENUM(CampaignType, Exp = 1, ItemDrop = 2, Money = 3)

/// How a story parameter is shown.
ENUM(ParameterType, Number = 1, Gauge = 2)

ENUM(QuestAnimationLayerType, Cloud = 1, Star = 2)

ENUM(QuestAnimationDirectionType, Right = 1, Left = 2, Horizontal = 3, Vertical = 4)

ENUM(QuestAnimationSpeedType, Slowly = 1, Normal = 2, Fast = 3)

ENUM(QuestAnimationPositionType, Default = 0, High = 1, Low = 2)

/// What the player did in the touch scene.
ENUM(SuggestionInputType, Tap = 0, Swipe = 1, Shake = 2, UseItem = 3, Ignore = 4)

/// Where the character was touched.
ENUM(SuggestionPartsType, WhereEver = 0, Head = 1, Face = 2, Body = 3, Arm = 4)

ENUM(SuggestionGradeType, Normal = 1, Good = 2, VeryGood = 3, Bad = 4)

ENUM(SuggestionSceneType, Battle = 1, Home = 2, Tutorial = 3)

}  // namespace TAVRO::Network
