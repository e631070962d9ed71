#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Network {

/// `NoctaCard` is the paid currency and `Virtual` the one earned by playing.
ENUM(ItemType, Invalid = 0, NoctaCard = 1, Virtual = 2, Exchange = 3, Ap = 4, ApRecovery = 5,
     LoginBonus = 6, Meeting = 7, Cheering = 8, Gacha = 9, ContactsTree = 10, CardStory = 11,
     CardFragment = 12, Event = 13, Quest = 14, Hunt = 15, BattleRecovery = 16)

/// Where an item was bought, if it was.
ENUM(ItemPlatform, Free = 0, PayiOS = 1, PayAndroid = 2)

ENUM(ShopType, NoctaCard = 1, Item = 2, Exchange = 3, Special = 4, Vip = 5, GuerillaSale = 6)

ENUM(ShopBadgeType, None = 0, New = 1, Deal = 2, BeginnerOnly = 3, ComeBack = 4)

/// The best-value mark of a lineup.
ENUM(ShopBestType, None = 0, Off = 1, Bonus = 2)

/// `Product` is real money.
ENUM(ShopCostType, Product = 1, Item = 2, Free = 3)

ENUM(ShopLineupBackgroundType, Normal = 1, Sale = 2, RainbowPsyllium = 3)

/// Guerilla sales are set off by something that happens to the player.
ENUM(SaleType, Normal = 1, GuerillaLose = 2, GuerillaLvup = 3, GuerillaAp = 4, Custom = 5,
     GuerillaGacha = 6)

/// What tapping a sale opens.
ENUM(SaleActionType, None = 1, Shop = 2, Modal = 3)

ENUM(SubscriptionType, None = 0, Week = 1, Month = 2)

/// Before, during or after a subscription's free period.
ENUM(SubscriptionFreeStatus, Before = 0, Going = 1, After = 2)

/// Revenue steps reported to analytics, named by amount.
ENUM(CustomeRevenue, CustomeRevenue500 = 1, CustomeRevenue1000 = 2, CustomeRevenue2000 = 3,
     CustomeRevenue5000 = 4, CustomeRevenue10000 = 5)

/// What is paid to get a part's plays back.
ENUM(ResetCostType, Hc = 1, Ad = 2, BattleRecovery = 3)

/// What watching an advert restores.
ENUM(AdType, Ap = 1, BattleCount = 2)

}  // namespace TAVRO::Network
