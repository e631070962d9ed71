#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Gacha {

/// The odds of the reveal's fake-outs and board hints.
class PromotionController {
 public:
  /// The lower rarity that an SSR-class card pretends to be.
  NESTED_ENUM(ResultChangePromotion, None = 0, SR = 1, R = 2)
  /// The hints the board gives of a rare draw.
  NESTED_ENUM(VillaBoardPromotion, PlanchetteAndSkull = 0, Skull = 1, None = 2)

  /// The same odds for every rarity: 85 none, 10 SR, 5 R.
  static ResultChangePromotion GetResultChangePromotion(int rarity);
  /// 25, 50, 25 when an SSR shows first.
  static VillaBoardPromotion GetVillaBoardPromotionContainSSR();
  /// 15, 55, 30 when an SR shows first.
  static VillaBoardPromotion GetVillaBoardPromotionContainSR();
};

}  // namespace TAVRO::Gacha
