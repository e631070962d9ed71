#pragma once

#include "engine/reflect/enum.h"
#include "net/records/gacha.h"

namespace TAVRO::Gacha::Direction {

/// How the reveal shows one prize: its true rarity, the rarity it shows first, and its sin.
class DirectionData {
 public:
  /// UR is shown as SSR everywhere in the reveal: they share a value.
  NESTED_ENUM(RareEffectType, Item = 0, N = 1, R = 2, SR = 3, SSR = 4)
  static constexpr RareEffectType UR = RareEffectType::SSR;

  DirectionData() = default;
  /// A card the stores do not hold leaves the record as made, shown as an item.
  explicit DirectionData(const Network::Response::GachaResult::Lot& lot);

  static RareEffectType GetRareEffectTypeFromRarity(int rarity);

  RareEffectType RarityEffectType() const { return rarityEffectType; }
  RareEffectType PrevRarityEffectType() const { return prevRarityEffectType; }
  int SinsType() const { return sinsType; }
  bool IsPromotion() const { return isPromotion; }

 private:
  /// Draws a fake-out for an SSR-class card; true when one is in force.
  bool SetPromotionRarityEffectType(int rarity);

  RareEffectType rarityEffectType = RareEffectType::Item;
  RareEffectType prevRarityEffectType = RareEffectType::Item;
  int sinsType = 0;
  bool isPromotion = false;
};

}  // namespace TAVRO::Gacha::Direction
