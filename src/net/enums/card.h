#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// The cast. Scripts and asset names address characters by these numbers.
ENUM(CharacterNo, Heroine = 0, Aurend = 1, Corvash = 2, Delmire = 3, Ebbrin = 4, Fenwyth = 5,
     Galdor = 6, Hesket = 7, Ivrane = 8, Jorvel = 9, Kestle = 10, Lunmar = 11, Morwick = 12,
     unknown = 13, PressClub = 14, Nerrow = 15)

ENUM(CharacterType, Main = 1, Sub = 2, Enemy = 3)

/// The seven attributes of cards, characters and stages.
ENUM(SinsType, none = 0, pride = 1, greed = 2, envy = 3, wrath = 4, lust = 5, glutony = 6,
     sloth = 7)

ENUM(CardType, Character = 1, Memory = 2)

ENUM(Rarity, N = 1, R = 2, SR = 3, SSR = 4, UR = 5)

ENUM(CardStorySize, S = 1, M = 2, L = 3)

/// The nodes of a card's enhance tree.
ENUM(NodeType, start = 1, enhance = 2, reward = 3, rankup = 4, blooming = 5)

/// The state of an enhance-tree node or a level-cap step.
ENUM(UnlockStatus, releaseable = 1, released = 2, unreleseable = 3, notShow = 4)

ENUM(TreeRewardType, Item = 1, Icon = 2, Bgm = 3, Image = 4, Costume = 5, Voice = 6, Chat = 7,
     Phone = 8, MovieStill = 9, Still = 10, Frame = 11, RoomDate = 12, FlickreelMovie = 13,
     FlickreelComment = 14, FlickreelEffect = 15, RoomDateCostume = 16)

ENUM(CollectionType, Phone = 1, Chat = 2, Voice = 3, Costume = 4, Image = 5, Bgm = 6, Icon = 7,
     Movie = 8, MovieStill = 9, Still = 10, Frame = 11, RoomDate = 12, FlickreelMovie = 13,
     FlickreelComment = 14, FlickreelEffect = 15, RoomDateCostume = 16)

/// Which touch layout fits a costume.
ENUM(CostumeTouchType, Normal = 1, Tall = 2)

ENUM(MotionType, Nomal = 1, Talk = 2, Child = 3, Complaint = 4, Brag = 5, TouchIn = 6, TouchOut = 7,
     Pleased = 8, Surprise = 9, Yes = 10, No = 11, Ok = 12, Free = 13, Shy = 14, Disappoint = 15,
     Anger = 16, Sad = 17, Right = 18, Left = 19, Hubgry = 20)

/// An animated still before or after blooming, with the actions (A, B) it has.
ENUM(MovieStillType, None = 0, BeforeN = 1, BeforeNA = 2, BeforeNB = 3, BeforeNAB = 4, AfterN = 5,
     AfterNA = 6, AfterNB = 7, AfterNAB = 8)

/// Items that can be given to a character.
ENUM(ReactionItemType, Food = 1, Medicine = 2, Gift = 3, EventFood = 4, EventMedicine = 5,
     EventGift = 6)

ENUM(ReactionItemSpecialType, None = 0, Whip = 1)

}  // namespace TAVRO::Network
