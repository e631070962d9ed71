#pragma once

#include "data/cards/card_data.h"

namespace TAVRO::Common::Card {

/// Which card a card widget shows: a character card or a memory card, by id, with its record once
/// it has been looked up.
struct ShownCard {
  /// The record shown, or null.
  Shared<Data::CardData> Shown() const {
    if (isChara) return charaCardData;
    return memoryCardData;
  }

  int cardId = 0;
  bool isChara = true;
  Shared<Data::CharaCardData> charaCardData;
  Shared<Data::MemoryCardData> memoryCardData;
};

}  // namespace TAVRO::Common::Card
