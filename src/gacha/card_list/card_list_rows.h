#pragma once

#include "data/cards/card_data.h"
#include "data/items/item_data_manager.h"
#include "net/master/master_gacha.h"

namespace TAVRO::Gacha {

using MasterLot = Network::Response::MasterGacha::List::Lot;

/// A prize of the card list: what it shows, with the master prize row that holds it.
template <class Entry>
struct CardListRow {
  Shared<Entry> Data;
  Shared<MasterLot> Lot;
};
using CharaCardRow = CardListRow<Data::CharaCardData>;
using MemoryCardRow = CardListRow<Data::MemoryCardData>;
using ItemRow = CardListRow<Data::ItemData>;

/// Whether a card of that event still shows its event: the event is on and not over, or, known
/// only from the master data, yet to start.
bool IsEventNow(int eventId, DateTime time);
/// The title of the event as the player's store has it; empty when only the master knows it.
std::string EventTitle(int eventId);
/// "GACHA_RARITY_06" for UR+, else the key of the rarity's number.
std::string RarityText(int rarity, bool isURPlus);
/// The rarity a prize row sorts by: a character card's with UR+ above UR, a memory card's, the
/// card a fragment makes, 0 for a plain item.
int SortRarityOfItem(int itemId);

}  // namespace TAVRO::Gacha
