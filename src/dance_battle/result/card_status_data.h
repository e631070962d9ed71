#pragma once

#include "data/cards/card_data.h"

namespace TAVRO::SceneBattle::Result {

/// A card's growth at one moment: its level, cap, the experience gathered inside the level and
/// what the level still lacks.
struct CardStatusData {
  int CardId = 0;
  int Level = 0;
  int MaxLevel = 0;
  int Exp = 0;
  int NextNeedExp = 0;
  bool operator==(const CardStatusData&) const = default;

  /// The store keeps the experience counted from the first level; the gauges show it inside the
  /// current level.
  static CardStatusData Of(const Data::CardData& card);
};

}  // namespace TAVRO::SceneBattle::Result
