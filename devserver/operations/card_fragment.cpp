// Composing a card from its fragments.
#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/wallet.h"
#include "net/api/card.h"

namespace devserver {
namespace {

constexpr int kNewCard = 1;
constexpr int kSkillRaised = 2;
constexpr int kConverted = 3;
constexpr int kMostSkillLevel = 10;
// A card past its highest skill level turns into spotlights.
constexpr int kConversionItemId = 601;
constexpr int kConversionCount = 3;

// Takes the coins and fragments, then ends in one of three ways: a new card, a higher skill level,
// or items when the skill is already at its highest.
void ComposeFragment(CallOf<Api::CardComposeFragment>& call) {
  const int cardId = call.body.card_id;
  const auto fragment = call.master().master_fragment.list.Find(
      [&](const auto& row) { return row->card_id == cardId; });
  Require(static_cast<bool>(fragment), "no fragment makes that card");
  // Checked ahead of both payments, so a player short of fragments is refused before any coins are
  // taken.
  Require(CountOf(call, fragment->item_id) >= fragment->need_num, "too few fragments");
  Spend(call, kCoinItemId, fragment->need_money);
  Spend(call, fragment->item_id, fragment->need_num);
  auto result = MakeShared<Response::CardResult>();
  result->card_id = cardId;
  result->card_type = fragment->card_type;
  // The later branches rely on a false return meaning that the player already owns the card, as
  // they use the card found without a check.
  if (GrantCard(call, cardId)) {
    result->result_type = kNewCard;
  } else if (const auto card = call.Get<Cards>().Find(cardId);
             card->skill_level < kMostSkillLevel) {
    // A card at skill 9 rises to 10 and still reports a raise; only the next composing converts.
    card->skill_level += 1;
    result->result_type = kSkillRaised;
  } else {
    Grant(call, kConversionItemId, kConversionCount);
    result->result_type = kConverted;
    result->item.Add(MakeShared<Response::CardResult::Item>(
        Response::CardResult::Item{kConversionItemId, kConversionCount}));
  }
  // Looked up after the grant, so that a new card is found too.
  result->card_lv = call.Get<Cards>().Find(cardId)->level;
  call.reply.compose_result->result_type = result->result_type;
  call.reply.compose_result->card_result = result;
  call.KeepAsIs(call.reply.compose_result);
}
REGISTER(Operation, Serve<ComposeFragment>())

}  // namespace
}  // namespace devserver
