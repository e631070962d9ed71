// What each cut-in of a won reward shows, built before the first one plays.
#pragma once

#include <string>

#include "data/cards/card_data.h"
#include "data/items/item_data_manager.h"
#include "net/records/card_result.h"

namespace TAVRO::CardCutin {

/// The base of the three kinds of cut-in record.
class CutinData {
 public:
  virtual ~CutinData() = default;
};

/// A card won: its art, rarity, sin and names, and what a duplicate did.
class CardCutinData : public CutinData {
 public:
  /// With `noUser` the card is looked up in the master data, not among the player's cards.
  CardCutinData(const Network::Response::CardResult& data, bool noUser);
  /// Fills the record from the result; the fields a card does not set keep their defaults.
  void Init(const Network::Response::CardResult& data, bool noUser);

  Shared<Data::CharaCardData> CharaCardData;
  Shared<Data::MemoryCardData> MemoryCardData;
  /// What a duplicate turned into.
  Shared<Data::ItemData> ItemData;
  int Rarity = -1;
  int CharaId = -1;
  int CardId = -1;
  std::string CardCode;
  int ImageId = -1;
  int Sin = -1;
  std::string CharaName;
  std::string CardName;
  /// From the server's result only.
  bool IsNew = false;
  bool IsSkillUP = false;
  int PrevSkillLV = 1;
  int NextSkillLV = 1;
  bool IsItemChange = false;
  int PrevCount = 0;
  int NextCount = 0;

 private:
  void TakeCard(const Data::CardData& card);
};

/// A card fragment won, with the count before and after.
class CardPartsCutinData : public CutinData {
 public:
  explicit CardPartsCutinData(Shared<Data::ItemData> itemData) : ItemData(std::move(itemData)) {}
  const Shared<Data::ItemData> ItemData;
  int PrevCount = 0;
  int NextCount = 0;
};

/// Any other item won.
class ItemCutinData : public CutinData {
 public:
  explicit ItemCutinData(Shared<Data::ItemData> itemData) : ItemData(std::move(itemData)) {}
  const Shared<Data::ItemData> ItemData;
  int PrevCount = 0;
  int NextCount = 0;
};

}  // namespace TAVRO::CardCutin
