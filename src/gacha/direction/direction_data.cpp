/*
 * Works out how the reveal presents one lot: its sin, its true rarity class and the class it shows
 * first. The constructor finds the player's copy of the card, maps its rarity to an effect, then
 * may lower the first-shown effect for a promotion. The card must therefore already be in the
 * player's store when the record is built.
 */
#include "gacha/direction/direction_data.h"

#include "data/cards/card_data_manager.h"
#include "gacha/direction/promotion_controller.h"
#include "gacha/reward_codes.h"

namespace TAVRO::Gacha::Direction {
namespace {

using namespace Codes;

/// The player's own copy of the card; null for another card type, a card not held or one without
/// its master row.
const Data::CardData* FindOwned(const Network::Response::CardResult& result) {
  using Data::CardDataManager;
  if (result.card_type == kCharaCard) {
    const auto card = CardDataManager::GetCharaCardByCardID(result.card_id);
    if (card && card->master_charaCard()) return card.get();
  } else if (result.card_type == kMemoryCard) {
    const auto card = CardDataManager::GetMemoryCardByCardID(result.card_id);
    if (card && card->master_memoryCard()) return card.get();
  }
  return nullptr;
}

}  // namespace

DirectionData::DirectionData(const Network::Response::GachaResult::Lot& lot) {
  // An item lot needs nothing more, as the field defaults already describe an item.
  if (lot.lot_type == kItemLot) return;
  if (lot.lot_type != kCardLot || !lot.card_result) return;
  // The store keeps its entries, so the pointer outlives this constructor.
  const Data::CardData* card = FindOwned(*lot.card_result);
  if (!card) return;
  const int rarity = card->master().rarity;
  sinsType = card->GoodSin();
  // Both start equal, so without a promotion the reveal shows the true class from the start. For
  // rarity 4 both are SSR; a draw of Change::R then lowers only the first-shown one to R.
  rarityEffectType = prevRarityEffectType = GetRareEffectTypeFromRarity(rarity);
  isPromotion = SetPromotionRarityEffectType(rarity);
}

// Rarities 4 and 5 share SSR. Rarity 1 and anything outside 2 to 5 fall to N.
DirectionData::RareEffectType DirectionData::GetRareEffectTypeFromRarity(int rarity) {
  switch (rarity) {
    case 2:
      return RareEffectType::R;
    case 3:
      return RareEffectType::SR;
    case 4:
    case 5:
      return RareEffectType::SSR;
    default:
      return RareEffectType::N;
  }
}

bool DirectionData::SetPromotionRarityEffectType(int rarity) {
  // Returns before the draw, so cards below this rarity never ask for a promotion.
  if (rarity < kSsrRarity) return false;
  using Change = PromotionController::ResultChangePromotion;
  switch (PromotionController::GetResultChangePromotion(rarity)) {
    case Change::SR:
      prevRarityEffectType = RareEffectType::SR;
      return true;
    case Change::R:
      prevRarityEffectType = RareEffectType::R;
      return true;
    default:
      return false;
  }
}

}  // namespace TAVRO::Gacha::Direction
