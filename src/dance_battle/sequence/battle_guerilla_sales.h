#pragma once

#include "core/prelude.h"
#include "net/records/sale.h"

namespace TAVRO::SceneBattle::Sequence {

/// The surprise sales a battle's report set off: the AP sales go to the quest map, which offers
/// them when the player runs short; the others are offered by the battle itself.
class BattleGuerillaSales {
 public:
  /// Shares out the sales of the store, which `record` has just filled; nothing without it.
  static void HandOver(const Shared<Network::Response::GuerillaSale>& record);
  /// Offers the battle's sales in turn, if it has any, then forgets them.
  static Step Offer();
};

}  // namespace TAVRO::SceneBattle::Sequence
