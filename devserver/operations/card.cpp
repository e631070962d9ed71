/*
 * Serves the player's cards: paged listing, clearing the novelty mark, choosing a picture,
 * previewing levels and buying them, and seeds a veteran's cards with varied growth. The
 * operations that name one card go through the same ownership check and then change the stored
 * card in place. Level preview, purchase and seeding all compute parameters with the same
 * function, from the master row and the level, so their figures agree. Buying levels must work out
 * its price before it touches the card, because the price depends on the card's current level and
 * missing experience.
 */
#include "net/api/card.h"

#include <algorithm>

#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/wallet.h"
#include "net/records/system.h"

namespace devserver {
namespace {

constexpr int kCardsPerPage = 100;
constexpr int64_t kMostCoins = 2147483647;
constexpr int kPercent = 100;

using MasterCard = Response::MasterCard;
using OwnedCard = Response::OwnedCard;

// Pages count from 1, so page 2 covers indices 100 to 199. The upper bound is cut to the list's
// size, and a page past the end gives an empty array. That happens in normal use, as the character
// and memory lists share one page number and may differ in length.
template <class Row>
Array<Row> PageOf(const Array<Row>& cards, int page) {
  Array<Row> rows;
  for (int i = (page - 1) * kCardsPerPage; i < std::min(page * kCardsPerPage, cards.size()); ++i) {
    rows.Add(cards[i]);
  }
  return rows;
}

void GetCards(CallOf<Api::CardGet>& call) {
  const auto& cards = call.Get<Cards>();
  const int page = call.body.page_no;
  // The longer list decides the page count. The 1 in the maximum gives a player without cards one
  // empty page; 100 cards still make one page and 101 make two.
  const int pages =
      (std::max({cards.chara.size(), cards.memory.size(), 1}) - 1) / kCardsPerPage + 1;
  Require(page >= 1 && page <= pages, "no such page");
  call.reply.card_page->current = page;
  call.reply.card_page->max_page_no = pages;
  call.reply.chara_card->list = PageOf(cards.chara, page);
  call.reply.memory_card->list = PageOf(cards.memory, page);
  call.KeepAsIs(call.reply.chara_card, call.reply.memory_card);
}
REGISTER(Operation, Serve<GetCards>())

Shared<OwnedCard> OwnedOrRefuse(Call& call, int cardId) {
  // The card found is the player's stored one, so what callers write through it changes their
  // state.
  const auto card = call.Get<Cards>().Find(cardId);
  Require(static_cast<bool>(card), "the player has no such card");
  return card;
}

int SettingValue(Call& call, ServerSettingType type) {
  using Setting = Response::ServerSetting::List;
  for (const Setting& setting : call.Table<Setting>("server_setting"))
    if (setting.id == ToInt(type)) return setting.value;
  return 0;
}

void SelectCard(CallOf<Api::CardSelect>& call) {
  OwnedOrRefuse(call, call.body.card_id)->new_flag = 0;
}
REGISTER(Operation, Serve<SelectCard>())

void SetImage(CallOf<Api::CardSetImage>& call) {
  const auto card = OwnedOrRefuse(call, call.body.card_id);
  // Picture numbers run from 0 to the card's maximum inclusive; a maximum of 0 leaves only picture
  // 0.
  Require(call.body.image_no >= 0 && call.body.image_no <= card->max_image_no, "no such picture");
  card->image_no = call.body.image_no;
}
REGISTER(Operation, Serve<SetImage>())

void GetLvInfo(CallOf<Api::CardGetLvInfo>& call) {
  const auto card = OwnedOrRefuse(call, call.body.card_id);
  const MasterCard* master = MasterCardOf(call, card->card_id);
  Require(master != nullptr, "no such card");
  // The first row is the card's current level, so the client can compare. A card at level 78 with
  // a cap of 80 gets three rows, and one at its cap gets one.
  for (int level = card->level; level <= card->max_level; ++level) {
    auto row = MakeShared<Response::CardLv::List>();
    row->lv = level;
    // A scratch card, never stored: the sin table points at members of an owned card, so the
    // values are computed there and then copied to the reply row, which is a different type.
    OwnedCard values;
    for (const CardSinFields& sin : kCardSins)
      values.*sin.owned =
          CardParamAt(call, master->*sin.base, master->*sin.max, level, master->rarity);
    row->param_pride = values.param_pride;
    row->param_greed = values.param_greed;
    row->param_envy = values.param_envy;
    row->param_wrath = values.param_wrath;
    row->param_lust = values.param_lust;
    row->param_glutony = values.param_glutony;
    row->param_sloth = values.param_sloth;
    call.reply.card_lv->list.Add(std::move(row));
  }
}
REGISTER(Operation, Serve<GetLvInfo>())

// What the client shows: the exp still missing to the next level and every level passed, at the
// rate in percent, truncated. Worked in 64 bits and capped, so that no data can overflow it.
int64_t UpLvPrice(Call& call, const OwnedCard& card, int target) {
  // From level 5 to 8 this sums the card's own missing experience and the needs of levels 6 and 7.
  // The target's need is left out, since it belongs to the level after.
  int64_t exp = card.next_need_exp;
  for (int level = card.level + 1; level < target; ++level) exp += CardNeedExp(call, level);
  // Multiplying before dividing keeps the fraction until the end: 333 experience at a rate of 50
  // gives 16650 / 100 = 166.
  const int64_t price = exp * SettingValue(call, ServerSettingType::ExpUpSc) / kPercent;
  // The cap is the largest 32-bit int, which lets the caller narrow the price without loss.
  return std::clamp<int64_t>(price, 0, kMostCoins);
}

void UpLv(CallOf<Api::CardUpLv>& call) {
  const auto card = OwnedOrRefuse(call, call.body.card_id);
  const MasterCard* master = MasterCardOf(call, card->card_id);
  Require(master != nullptr, "no such card");
  Require(call.body.lv_count >= 1, "no levels to add");
  const int target = card->level + call.body.lv_count;
  Require(target <= card->max_level, "past the level cap");
  // Payment comes after every check and before any change to the card. The price reads the old
  // level and missing experience, so it cannot move below the assignments.
  Spend(call, ItemType::Virtual, static_cast<int>(UpLvPrice(call, *card, target)));
  // Experience counts from the first level; the next level's need starts afresh.
  int exp = card->exp + card->next_need_exp;
  // The same levels as in the price, so the experience gained is the amount paid for, before the
  // rate is applied.
  for (int level = card->level + 1; level < target; ++level) exp += CardNeedExp(call, level);
  card->exp = exp;
  card->level = target;
  // At the cap there is no next level, which a need of 0 expresses; the seeds keep the same rule.
  card->next_need_exp = target < card->max_level ? CardNeedExp(call, target) : 0;
  for (const CardSinFields& sin : kCardSins)
    *card.*sin.owned =
        CardParamAt(call, master->*sin.base, master->*sin.max, target, master->rarity);
}
REGISTER(Operation, Serve<UpLv>())

// The cards that have a second picture in the sample, and the one that also moves.
bool HasSecondPicture(const std::string& code) { return code <= "c006" || code == "c016"; }

// The cards whose trees the sample shows: one part of the way along its tree, before its
// blooming; one at its cap, top rank and top skill, with one raise of the cap left.
void SeedTreeCards(Call& call) {
  constexpr int kTreeCard = 1017;
  constexpr int kCappedCard = 1018;
  constexpr int kTreeCardLevel = 30;
  constexpr int kTreeCardRank = 2;
  constexpr int kTreeCardSkill = 3;
  constexpr int kMostSkillLevel = 10;
  auto& cards = call.Get<Cards>();
  if (const auto card = cards.Find(kTreeCard)) {
    card->level = kTreeCardLevel;
    card->rank = kTreeCardRank;
    card->skill_level = kTreeCardSkill;
    card->max_image_no = 0;
    card->image_no = 0;
    card->unlock_progress = 0;
    card->exp = 0;
    // The total of the needs of levels 1 to 29, the experience of a card that has just reached
    // level 30.
    for (int passed = 1; passed < card->level; ++passed) card->exp += CardNeedExp(call, passed);
    card->next_need_exp = CardNeedExp(call, card->level);
    if (const MasterCard* master = MasterCardOf(call, kTreeCard))
      for (const CardSinFields& sin : kCardSins)
        *card.*sin.owned =
            CardParamAt(call, master->*sin.base, master->*sin.max, card->level, master->rarity);
  }
  // Needs both the owned card and its master row, because the top rank is read from the row's
  // rarity.
  if (const auto card = cards.Find(kCappedCard); card && MasterCardOf(call, kCappedCard)) {
    card->rank = MasterCardOf(call, kCappedCard)->rarity;
    card->level = card->max_level;
    card->next_need_exp = 0;
    card->exceed_rest_num = 1;
    // Composing it again turns it into items.
    card->skill_level = kMostSkillLevel;
  }
}

// The veteran's cards differ in growth, rank and novelty, so that every part of the app shows.
void SeedCardGrowth(Call& call) {
  if (!call.sample.isVeteran) return;
  auto& cards = call.Get<Cards>();
  // Runs on from the character cards into the memory cards, so the pattern does not restart. A
  // card without a master row returns before the increment and uses up no step.
  int index = 0;
  const auto grow = [&](OwnedCard& card) {
    const MasterCard* master = MasterCardOf(call, card.card_id);
    if (!master) return;
    const int step = index++;
    // Every fifth step, from step 2, sits at the cap; the others land between 1 and one below it.
    // With a cap of 80, step 3 gives 1 + 21 = 22 and step 13 gives 1 + 91 % 79 = 13.
    const int level = step % 5 == 2 ? card.max_level : 1 + (step * 7) % (card.max_level - 1);
    card.exp = 0;
    for (int passed = 1; passed < level; ++passed) card.exp += CardNeedExp(call, passed);
    card.level = level;
    card.next_need_exp = level < card.max_level ? CardNeedExp(call, level) : 0;
    // Ranks cycle from 1 up to the rarity; the maximum with 1 keeps a rarity of 0 from dividing by
    // zero.
    card.rank = 1 + step % std::max(1, master->rarity);
    // Spreads progress over 0 to 100 inclusive: step 5 gives 85 and step 6 wraps to 1.
    card.unlock_progress = (step * 17) % 101;
    card.exceed_rest_num = 0;
    card.new_flag = step % 4 == 1 ? 1 : 0;
    card.max_image_no = HasSecondPicture(card.card_code) ? 1 : 0;
    card.image_no = 0;
    for (const CardSinFields& sin : kCardSins)
      card.*sin.owned =
          CardParamAt(call, master->*sin.base, master->*sin.max, level, master->rarity);
  };
  for (const auto& card : cards.chara) grow(*card);
  for (const auto& card : cards.memory) grow(*card);
  // Must come after the general growth, which would otherwise overwrite the fixed levels and ranks
  // of these two cards.
  SeedTreeCards(call);
}
REGISTER(Seed, SeedCardGrowth)

}  // namespace
}  // namespace devserver
