// The server's numbers for what a draw gives.
#pragma once

namespace TAVRO::Gacha::Codes {

/// `lot_type` of a prize.
inline constexpr int kItemLot = 1;
inline constexpr int kCardLot = 2;
/// `card_type` of a card result.
inline constexpr int kCharaCard = 1;
inline constexpr int kMemoryCard = 2;
/// `result_type` of a card result: new, a duplicate raising the skill, one turned into items.
inline constexpr int kGain = 1;
inline constexpr int kOverlaid = 2;
inline constexpr int kRelease = 3;
/// The item type of card fragments.
inline constexpr int kCardFragment = 12;
/// Card rarities.
inline constexpr int kSrRarity = 3;
inline constexpr int kSsrRarity = 4;
inline constexpr int kUrRarity = 5;
/// An unowned card is looked up at its first level.
inline constexpr int kViewLevel = 1;

}  // namespace TAVRO::Gacha::Codes
