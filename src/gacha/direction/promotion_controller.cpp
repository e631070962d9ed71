/*
 * Draws the reveal's promotions at random from fixed weight tables, keeping no state between
 * calls.
 */
#include "gacha/direction/promotion_controller.h"

#include "core/util/probability_calc.h"

namespace TAVRO::Gacha {
namespace {

using Board = PromotionController::VillaBoardPromotion;
using Change = PromotionController::ResultChangePromotion;

}  // namespace

// The weights add up to 100, and the rarity argument has no effect on them.
Change PromotionController::GetResultChangePromotion(int /*rarity*/) {
  return OrbisUtil::ProbabilityCalc::DetermineFromDict<Change, int>(
      {{Change::None, 85}, {Change::SR, 10}, {Change::R, 5}});
}

// A hint of some kind has 75 of the 100 parts here, against 70 in the SR table.
Board PromotionController::GetVillaBoardPromotionContainSSR() {
  return OrbisUtil::ProbabilityCalc::DetermineFromDict<Board, int>(
      {{Board::PlanchetteAndSkull, 25}, {Board::Skull, 50}, {Board::None, 25}});
}

Board PromotionController::GetVillaBoardPromotionContainSR() {
  return OrbisUtil::ProbabilityCalc::DetermineFromDict<Board, int>(
      {{Board::PlanchetteAndSkull, 15}, {Board::Skull, 55}, {Board::None, 30}});
}

}  // namespace TAVRO::Gacha
