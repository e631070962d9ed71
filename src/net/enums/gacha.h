#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

ENUM(GachaType, Tutorial = 1, Event = 2, NormalChara = 3, NomalMemory = 4, NomalFree = 5,
     EventRepeat = 6)

ENUM(GachaModeType, Single = 1, TenCount = 2)

ENUM(GachaModeFilterType, None = 0, SSR = 1, UR = 2, URPlus = 3)

ENUM(MultipulFilterType, SR = 1, SSR = 2, UR = 3)

ENUM(GachaLotType, Item = 1, Card = 2)

ENUM(GachaBadgeType, None = 0, New = 1, Feature = 2)

/// The first draw is free, a free draw comes back after a wait, or draws are free for a time.
ENUM(GachaFreeType, None = 0, First = 1, Continue = 2, Count = 3)

/// `Overlaid` is a duplicate of a card already owned.
ENUM(GachaResultType, Gain = 1, Overlaid = 2, Release = 3)

/// The class of a gacha ticket.
ENUM(GachaItemType, None = 1, SSR = 2, UR = 3, URPlus = 4)

}  // namespace TAVRO::Network
