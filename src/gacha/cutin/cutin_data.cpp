/*
 * Turns a server card result into the record a cut-in displays. The card type picks the store,
 * noUser picks between the player's own copy and a master-data view, and TakeCard then copies the
 * fields both kinds of card share. The skill-up and item-change fields are not set here and keep
 * their defaults.
 */
#include "gacha/cutin/cutin_data.h"

#include "data/cards/card_data_manager.h"
#include "data/characters/character_manager.h"
#include "gacha/reward_codes.h"

namespace TAVRO::CardCutin {
namespace {

using namespace Gacha::Codes;

}  // namespace

CardCutinData::CardCutinData(const Network::Response::CardResult& data, bool noUser) {
  Init(data, noUser);
}

void CardCutinData::Init(const Network::Response::CardResult& data, bool noUser) {
  using Data::CardDataManager;
  // A card the master data lacks, owned or as an unowned view, leaves the record at its defaults:
  // its sin and names would be read through the missing row.
  if (data.card_type == kMemoryCard) {
    auto card = noUser ? CardDataManager::GetMemoryCardByCardID_NoUser(data.card_id, kViewLevel)
                       : CardDataManager::GetMemoryCardByCardID(data.card_id);
    if (card && card->master_memoryCard()) {
      // The card is moved into the member first, so TakeCard has to read it through the member;
      // the local is empty by then.
      MemoryCardData = std::move(card);
      TakeCard(*MemoryCardData);
    }
  } else if (data.card_type == kCharaCard) {
    auto card = noUser ? CardDataManager::GetCharaCardByCardID_NoUser(data.card_id, kViewLevel)
                       : CardDataManager::GetCharaCardByCardID(data.card_id);
    if (card && card->master_charaCard()) {
      CharaCardData = std::move(card);
      TakeCard(*CharaCardData);
      // Relies on TakeCard having just set CharaId; looked up earlier, it would still be -1.
      const auto chara = Data::CharacterManager::GetById(CharaId);
      const auto master = chara ? chara->MasterCharacter() : nullptr;
      CharaName = master ? master->title : "";
    }
  }
  // Set for every result, even when no card was found and the other fields stayed at their
  // defaults.
  IsNew = data.result_type == kGain;
}

void CardCutinData::TakeCard(const Data::CardData& card) {
  Sin = card.GoodSin();
  const auto& master = card.master();
  Rarity = master.rarity;
  CharaId = master.chara_id;
  CardId = master.card_id;
  CardCode = master.card_code;
  CardName = master.card_name;
  ImageId = card.row().image_no;
}

}  // namespace TAVRO::CardCutin
