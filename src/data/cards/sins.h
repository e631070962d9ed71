#pragma once

#include <array>

#include "net/enums/card.h"
#include "net/master/master_card.h"
#include "net/records/card.h"

namespace TAVRO::Data {

/// The seven attributes of a card, in the order of their numbers.
inline constexpr std::array kAllSins = {1, 2, 3, 4, 5, 6, 7};

/// Reads the per-sin fields of card rows by sin number (SinsType). Any other number reads as 0.
class Sins {
 public:
  static int Param(const Response::OwnedCard& card, int sin);
  static void SetParam(Response::OwnedCard& card, int sin, int value);
  /// The parameter at level 1.
  static int BaseParam(const Response::MasterCard& master, int sin);
  /// The parameter at twice the level cap of the card's rarity.
  static int MaxParam(const Response::MasterCard& master, int sin);
  /// Selects the battle-type row that scales this sin of the card.
  static int Rank(const Response::MasterCard& master, int sin);
  /// The sin with the highest base parameter.
  static int Strongest(const Response::MasterCard& master);
};

}  // namespace TAVRO::Data
