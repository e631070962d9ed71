#pragma once

#include <array>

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

/// Where a card's value in one sin is kept, and where its master row has it at levels 1 and max.
struct CardSinFields {
  int Response::OwnedCard::* owned;
  int Response::MasterCard::* base;
  int Response::MasterCard::* max;
};

inline constexpr std::array kCardSins = {
    CardSinFields{&Response::OwnedCard::param_pride, &Response::MasterCard::param_pride,
                  &Response::MasterCard::max_param_pride},
    CardSinFields{&Response::OwnedCard::param_greed, &Response::MasterCard::param_greed,
                  &Response::MasterCard::max_param_greed},
    CardSinFields{&Response::OwnedCard::param_envy, &Response::MasterCard::param_envy,
                  &Response::MasterCard::max_param_envy},
    CardSinFields{&Response::OwnedCard::param_wrath, &Response::MasterCard::param_wrath,
                  &Response::MasterCard::max_param_wrath},
    CardSinFields{&Response::OwnedCard::param_lust, &Response::MasterCard::param_lust,
                  &Response::MasterCard::max_param_lust},
    CardSinFields{&Response::OwnedCard::param_glutony, &Response::MasterCard::param_glutony,
                  &Response::MasterCard::max_param_glutony},
    CardSinFields{&Response::OwnedCard::param_sloth, &Response::MasterCard::param_sloth,
                  &Response::MasterCard::max_param_sloth},
};

/// A card's value in one sin at `level`, as the client shows it for cards the player lacks.
int CardParamAt(Call& call, int base, int max, int level, int rarity);
/// The experience that leads from `level` to the next; 0 past the table.
int CardNeedExp(Call& call, int level);
/// Adds experience to a card, through every level it reaches below its cap, with the values of
/// its new level. What reaches the cap is dropped.
void GainCardExp(Call& call, Response::OwnedCard& card, int exp);

}  // namespace devserver
