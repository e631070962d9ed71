/*
 * Gives a player cards, finds them and raises their levels. Character and memory cards sit in
 * separate lists and master tables but share one numbering, and lookups by card id try the
 * character cards first. SeedCards and other callers add cards through GrantCard, which keeps each
 * card at most once. GainCardExp steps through the levels with CardNeedExp, then works out the sin
 * values again with CardParamAt.
 */
#include "devserver/player/cards.h"

#include <cmath>

#include "devserver/api/operation.h"

namespace devserver {
namespace {

constexpr int kLevelsPerRarity = 10;
constexpr int kPercent = 100;
constexpr int kStepAfterFirstDraw = 10;
constexpr int kCardsOfFirstDraw = 3;

auto IsCard(int cardId) {
  return [cardId](const auto& row) { return row->card_id == cardId; };
}

Response::OwnedCard NewCard(Call& call, const Response::MasterCard& master) {
  const auto& cards = call.Get<Cards>();
  // The number runs across both kinds: with 3 character cards and 2 memory cards the next is 6. It
  // has to be taken before the new card is added, and stays unique only while no card is removed.
  const int number = cards.chara.size() + cards.memory.size() + 1;
  // Without a row for level 1 the card needs 0 experience, which GainCardExp takes as unable to
  // grow.
  const auto level = call.master().master_card_lv.list.Find([](auto& row) { return row->lv == 1; });
  return {.id = number,
          .card_id = master.card_id,
          .card_code = master.card_code,
          .level = 1,
          .max_level = (master.rarity + 1) * kLevelsPerRarity,
          .next_need_exp = level ? level->need_exp : 0,
          .rank = 1,
          .param_glutony = master.param_glutony,
          .param_lust = master.param_lust,
          .param_greed = master.param_greed,
          .param_wrath = master.param_wrath,
          .param_sloth = master.param_sloth,
          .param_pride = master.param_pride,
          .param_envy = master.param_envy,
          .skill_level = 1,
          // A new card has its first picture only; blooming on its tree adds the second.
          .max_image_no = 0,
          .image_no = 0,
          .new_flag = 1,
          .get_no = number,
          .get_datetime = call.now.ToString()};
}

void FillCharaCards(Call& call, Response::CharaCard& record) {
  record.list = call.Get<Cards>().chara;
}
REGISTER(RecordSource, Supply<FillCharaCards>())

void FillMemoryCards(Call& call, Response::MemoryCard& record) {
  record.list = call.Get<Cards>().memory;
}
REGISTER(RecordSource, Supply<FillMemoryCards>())

/// A character card of no character is a rival's in the battles, never a player's.
template <class Card>
bool IsRivalsOnly(const Card& card) {
  // Card types without a chara_id field are accepted too, and are never counted as a rival's.
  if constexpr (requires { card.chara_id; }) return card.chara_id == 0;
  return false;
}

/// The rarest cards are left for the gacha.
void SeedCards(Call& call) {
  if (call.sample.prologueStep < kStepAfterFirstDraw) return;
  const auto grantFrom = [&](const auto& table) {
    // The count starts again for each table, so a player who is not a veteran gets up to three
    // cards of each kind.
    int granted = 0;
    for (const auto& card : table.list) {
      if (!call.sample.isVeteran && granted == kCardsOfFirstDraw) return;
      // GrantCard must stay last in this condition: it changes the player's cards, and the tests
      // before it keep unwanted cards from reaching it.
      if (card->rarity == ToInt(Rarity::UR) || IsRivalsOnly(*card) ||
          !GrantCard(call, card->card_id))
        continue;
      // NewCard marks every card as new; the seeded ones should not appear so.
      call.Get<Cards>().Find(card->card_id)->new_flag = 0;
      ++granted;
    }
  };
  grantFrom(call.master().master_chara_card);
  grantFrom(call.master().master_memory_card);
}
REGISTER(Seed, SeedCards, Seed::kFoundation)

}  // namespace

Shared<Response::OwnedCard> Cards::Find(int cardId) const {
  if (const auto card = chara.Find(IsCard(cardId))) return card;
  return memory.Find(IsCard(cardId));
}

const Response::MasterCard* MasterCardOf(Call& call, int cardId) {
  if (const auto row = call.master().master_chara_card.list.Find(IsCard(cardId))) return row.get();
  if (const auto row = call.master().master_memory_card.list.Find(IsCard(cardId))) return row.get();
  return nullptr;
}

bool GrantCard(Call& call, int cardId) {
  auto& cards = call.Get<Cards>();
  if (cards.Find(cardId)) return false;
  if (const auto master = call.master().master_chara_card.list.Find(IsCard(cardId))) {
    cards.chara.Add(
        MakeShared<Response::CharaCard::List>(Response::CharaCard::List{NewCard(call, *master)}));
    return true;
  }
  const auto master = call.master().master_memory_card.list.Find(IsCard(cardId));
  // An id found in neither master table is refused before anything is added.
  Require(static_cast<bool>(master), "no such card");
  cards.memory.Add(
      MakeShared<Response::MemoryCard::List>(Response::MemoryCard::List{NewCard(call, *master)}));
  return true;
}

// The client shows the same growth for cards the player lacks: a share of it by the rarity's
// level cap, the rest by twice that.
int CardParamAt(Call& call, int base, int max, int level, int rarity) {
  // A rarity below 1 would make the cap 0 or less and the divisions below meaningless.
  if (rarity < 1) return base;
  const int cap = rarity * kLevelsPerRarity;
  const float growth = static_cast<float>(max - base);
  const float percentByCap = static_cast<float>(call.master().master_card_lv.normal_parameter_cap);
  const float byCap = percentByCap / kPercent * growth;
  const auto floor = [](float value) { return static_cast<int>(std::floor(value)); };
  // With base 100, max 480, rarity 2 and a cap share of 50 percent, the growth by level 20 is 190
  // and each step is 190 / 19, so 10: level 5 gives 140. Past the cap a step is 190 / 20, rounded
  // down to 9, so level 25 gives 100 + 190 + 45, or 335.
  if (level <= cap) return base + (level - 1) * floor(byCap / static_cast<float>(cap - 1));
  const float pastCap = (kPercent - percentByCap) / kPercent * growth;
  return base + floor(byCap) + (level - cap) * floor(pastCap / static_cast<float>(cap));
}

int CardNeedExp(Call& call, int level) {
  const auto row =
      call.master().master_card_lv.list.Find([&](auto& lv) { return lv->lv == level; });
  return row ? row->need_exp : 0;
}

void GainCardExp(Call& call, Response::OwnedCard& card, int exp) {
  const int before = card.level;
  // The total counts from the first level; next_need_exp is what the level still lacks.
  while (exp > 0 && card.level < card.max_level && card.next_need_exp > 0) {
    // If the level lacks 30 and the next needs 50, a gain of 60 uses 30 to level up, then 30 more,
    // and leaves 20 lacking.
    const int used = std::min(exp, card.next_need_exp);
    card.exp += used;
    card.next_need_exp -= used;
    exp -= used;
    if (card.next_need_exp > 0) break;
    ++card.level;
    // At the cap the need becomes 0, which also ends the loop.
    card.next_need_exp = card.level < card.max_level ? CardNeedExp(call, card.level) : 0;
  }
  const Response::MasterCard* master = MasterCardOf(call, card.card_id);
  if (card.level == before || !master) return;
  // The values are computed from the master row, not added to the old ones, so gaining several
  // levels at once ends at the same values as gaining them singly.
  for (const CardSinFields& sin : kCardSins)
    card.*sin.owned =
        CardParamAt(call, master->*sin.base, master->*sin.max, card.level, master->rarity);
}

}  // namespace devserver
