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
  if (data.card_type == kMemoryCard) {
    MemoryCardData = noUser
                         ? CardDataManager::GetMemoryCardByCardID_NoUser(data.card_id, kViewLevel)
                         : CardDataManager::GetMemoryCardByCardID(data.card_id);
    if (MemoryCardData) TakeCard(*MemoryCardData);
  } else if (data.card_type == kCharaCard) {
    CharaCardData = noUser ? CardDataManager::GetCharaCardByCardID_NoUser(data.card_id, kViewLevel)
                           : CardDataManager::GetCharaCardByCardID(data.card_id);
    if (CharaCardData) {
      TakeCard(*CharaCardData);
      const auto chara = Data::CharacterManager::GetById(CharaId);
      const auto master = chara ? chara->MasterCharacter() : nullptr;
      CharaName = master ? master->title : "";
    }
  }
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
