#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "data/cards/card_data.h"
#include "data/cards/card_enums.h"
#include "data/cards/card_fragment_data.h"

namespace TAVRO::Data {

/// Character id to the position of the character's name in the player's language.
using CharacterNameOrder = std::unordered_map<int, int>;

/// Holds the main cast and the named side characters, by `nameOf` each character id; an empty name
/// leaves the character out. Characters of the same name take their places in the order of their
/// ids.
CharacterNameOrder BuildCharacterNameOrder(const std::function<std::string(int)>& nameOf);
/// By the names of the player's contacts.
CharacterNameOrder BuildCharacterNameOrder();

/// Sorts card lists by one key, then by rarity, level and the master data's sort number.
struct CardOrder {
  Rows<CharaCardData> Sorted(const Rows<CharaCardData>& cards) const;
  Rows<MemoryCardData> Sorted(const Rows<MemoryCardData>& cards) const;
  Rows<CardFragmentData> Sorted(const Rows<CardFragmentData>& fragments) const;

  CardEnums::CardSortType type = CardEnums::CardSortType::none;
  bool isAsc = true;
  /// Parameters count as scaled for the battle being prepared.
  bool useTeamDataSin = false;
  /// Complete sets of fragments come first, in either direction.
  bool isFullTop = false;
  /// Given for the sort by character, in which unnamed characters come first in either direction.
  const CharacterNameOrder* names = nullptr;
};

}  // namespace TAVRO::Data
