#pragma once

#include "devserver/api/call.h"
#include "net/records/card.h"

namespace devserver {

/// The player's cards, each kind in the order obtained.
struct Cards {
  static constexpr std::string_view kDocument = "cards";
  Array<Shared<Response::CharaCard::List>> chara;
  Array<Shared<Response::MemoryCard::List>> memory;
  FIELDS(Cards, chara, memory)

  /// By the master card's id; empty when the player lacks it.
  Shared<Response::OwnedCard> Find(int cardId) const;
};

/// The master row of a card of either kind; null for an id no master card has.
const Response::MasterCard* MasterCardOf(Call& call, int cardId);

/// Gives a card of either kind at level 1. False when the player has it already.
bool GrantCard(Call& call, int cardId);

}  // namespace devserver
