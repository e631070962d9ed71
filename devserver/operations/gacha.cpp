// The gachas: their list from the master data, the sample world's offers and the player's draws;
// marking one seen; and the draw itself, which spends the mode's cost, draws lots by weight and
// grants what they give.
#include "net/api/gacha.h"

#include <random>

#include "devserver/api/operation.h"
#include "devserver/operations/birthday.h"
#include "devserver/player/cards.h"
#include "devserver/player/gacha_draws.h"
#include "devserver/player/wallet.h"
#include "net/enums/card.h"
#include "net/enums/gacha.h"

namespace devserver {
namespace {

using MasterGachaRow = Response::MasterGacha::List;
using MasterGachaMode = MasterGachaRow::Mode;
using TypeGacha = Response::Gacha::List::TypeGacha;
using TAVRO::Network::GachaFreeType;

// Serves both as the number of prizes in a ten-draw and as the divisor that turns a mode's prize
// count back into draws.
constexpr int kTenDraws = 10;
// A duplicate raises the card's skill level until it stands here; from then on GiveGachaCard pays
// stubs instead.
constexpr int kMaxSkillLevel = 10;
// The lot types a prize can have: an item lot grants item_id times get_count, a card lot goes
// through GiveGachaCard. Filtered and guaranteed pools keep card lots only.
constexpr int kItemLot = 1;
constexpr int kCardLot = 2;
// The result written for a seeded past draw that names none of its own.
constexpr int kGainResult = 1;
constexpr int kCharaCard = 1;
constexpr int kMemoryCard = 2;
/// A duplicate at its highest skill level turns into ticket stubs, five for each step of rarity.
constexpr int kStubItemId = 4;
constexpr int kStubsPerRarity = 5;

/// A row of sample/gacha/server/gacha_offers.json: how the world offers a master gacha.
struct Offer {
  // The terms of one mode, matched by id to the mode in the master data. A mode without a row here
  // gets the defaults below.
  struct Mode {
    int id = 0;
    int free_type = 0;  ///< GachaFreeType
    std::string close;  ///< The end of free draws for a time.
    // Seconds from a free draw until the next one; read only for modes of the Continue type.
    int recovery_seconds = 0;
    /// A new account has used this mode's free draws already: it starts with none to announce.
    int seed_used = 0;
    FIELDS(Mode, id, free_type, close, recovery_seconds, seed_used)
  };
  int id = 0;
  int sort_no = 0;
  // The gacha's closing time. Left empty, the gacha never ends.
  std::string end;
  int is_revival = 0;
  /// Offered only on the player's birthday.
  int birthday = 0;
  std::string text_period_color;
  Array<Shared<TypeGacha::Background>> background;
  Shared<Response::AppealCard> appeal_card;
  Array<Shared<Mode>> mode;
  FIELDS(Offer, id, sort_no, end, is_revival, birthday, text_period_color, background, appeal_card,
         mode)
};

bool IsTen(const MasterGachaMode& mode) {
  return mode.mode_type == ToInt(TAVRO::Network::GachaModeType::TenCount);
}

// The stored count is in prizes while max_count is in draws, so the two must be compared through
// here. A ten-draw mode with 30 prizes counted has had 30 / 10 = 3 draws.
int DrawsOfMode(const MasterGachaMode& mode, int count) {
  return IsTen(mode) ? count / kTenDraws : count;
}

// The end itself is already closed: an end equal to the present time counts as ended. An empty end
// never passes.
bool HasEnded(const Call& call, const std::string& end) {
  return !end.empty() && ReadTime(end) <= call.now;
}

// Both the gacha list and BuyGacha look offers up here, so a birthday gacha is neither shown nor
// sold on other days. The first row with the id decides; a null result means not offered.
const Offer* FindOffer(Call& call, int gachaId) {
  for (const Offer& offer : call.Table<Offer>("gacha_offers")) {
    if (offer.id != gachaId) continue;
    return offer.birthday && !IsPlayersBirthday(call) ? nullptr : &offer;
  }
  return nullptr;
}

// Returns a copy, so that callers can fall back to default terms with value_or when the offer
// doesn't mention the mode.
std::optional<Offer::Mode> OfferMode(const Offer& offer, int modeId) {
  for (const auto& mode : offer.mode) {
    if (mode && mode->id == modeId) return *mode;
  }
  return std::nullopt;
}

/// The player's row of one mode, as the client reads it.
Shared<TypeGacha::Mode> ModeRow(Call& call, const Offer& offer, const MasterGachaMode& master) {
  auto& state = call.Get<GachaDraws>().Of(master.mode_id);
  const Offer::Mode terms = OfferMode(offer, master.mode_id).value_or(Offer::Mode{});
  auto row = MakeShared<TypeGacha::Mode>();
  row->id = master.mode_id;
  row->count = state.count;
  row->free_type = terms.free_type;
  // A max_count below 1 means no limit. BuyGacha repeats this condition before it takes payment,
  // so change both together.
  const bool remaining =
      master.max_count < 1 || DrawsOfMode(master, state.count) < master.max_count;
  // The cases mirror those of Pay: what is shown here as drawable should be what Pay accepts for
  // the same free type.
  switch (GachaFreeType{terms.free_type}) {
    case GachaFreeType::First:
      // The one-time free draw hangs on its own flag, which Pay sets, and not on the draw count.
      row->is_valid = state.first_used == 0;
      break;
    case GachaFreeType::Continue:
      // A free draw that is still coming back is not drawable: the client makes it drawable
      // itself once its end passes, and until then the button offers the paid way.
      if (!state.end.empty() && ReadTime(state.end) > call.now) row->end = state.end;
      // row->end is filled only while the free draw is still coming back, so an empty one means
      // the wait is over or never began.
      row->is_valid = remaining && row->end.empty();
      break;
    case GachaFreeType::Count:
      row->close = terms.close;
      row->is_view = 1;
      // Both limits apply: the draws left and the closing time of the free draws.
      row->is_valid = remaining && !HasEnded(call, terms.close);
      break;
    default:
      row->is_valid = remaining;
  }
  return row;
}

/// A card's rank: its rarity, one above it for UR+.
int RankOf(Call& call, int cardId) {
  // Chara cards are searched before memory cards. A card in neither list ranks 1, below each of
  // the ticket thresholds.
  if (const auto chara = call.master().master_chara_card.list.Find(
          [&](auto& row) { return row->card_id == cardId; }))
    return chara->rarity + (chara->IsURPlus() ? 1 : 0);
  const auto memory =
      call.master().master_memory_card.list.Find([&](auto& row) { return row->card_id == cardId; });
  return memory ? memory->rarity : 1;
}

/// The prizes a mode draws from: a rarity ticket's only the cards of its rank and above, all of
/// them when the gacha has none such.
Array<Shared<MasterGachaRow::Lot>> LotsOfMode(Call& call, const MasterGachaRow& gacha,
                                              const MasterGachaMode& mode) {
  // Indexed by the mode's filter type: 1 asks for rank 4 and up, 2 for rank 5, 3 for rank 6. Entry
  // 0 only fills the place, since the range check below returns before it could be read.
  constexpr int kRankOfTicket[] = {0, 4, 5, 6};
  const int filter = mode.gacha_mode_filter_type;
  if (filter < 1 || filter > 3) return gacha.lot;
  Array<Shared<MasterGachaRow::Lot>> pool;
  for (const auto& lot : gacha.lot) {
    // Item lots are left out of a ticket's pool whatever their weight. As RankOf adds one for UR+,
    // such a card of rarity 5 passes a threshold of 6.
    if (lot && lot->lot_type == kCardLot && RankOf(call, lot->card_id) >= kRankOfTicket[filter])
      pool.Add(lot);
  }
  return pool.empty() ? gacha.lot : pool;
}

/// The lowest rank of the prize that a ten-draw's last draw guarantees, by the gacha's promise;
/// 0 for a gacha that promises none.
int GuaranteedRank(const MasterGachaRow& gacha) {
  using TAVRO::Network::MultipulFilterType;
  using TAVRO::Network::Rarity;
  switch (MultipulFilterType{gacha.multipul_filter_type}) {
    case MultipulFilterType::SR:
      return ToInt(Rarity::SR);
    case MultipulFilterType::SSR:
      return ToInt(Rarity::SSR);
    case MultipulFilterType::UR:
      return ToInt(Rarity::UR);
    default:
      // BuyGacha takes 0 as the sign to draw the last prize from the same pool as the others.
      return 0;
  }
}

/// The prizes of the pool that keep the promise: cards of that rank and above.
Array<Shared<MasterGachaRow::Lot>> GuaranteedLots(Call& call,
                                                  const Array<Shared<MasterGachaRow::Lot>>& pool,
                                                  int rank) {
  // Narrows the pool it is given, not the gacha's whole list, so a mode's ticket filter still
  // holds for the guaranteed prize.
  Array<Shared<MasterGachaRow::Lot>> kept;
  for (const auto& lot : pool) {
    if (lot && lot->lot_type == kCardLot && RankOf(call, lot->card_id) >= rank) kept.Add(lot);
  }
  // Stops here with a message that names the cause; an empty pool would otherwise fail only in
  // DrawLot, as a gacha without lots.
  Require(!kept.empty(), "the gacha has no prize of the rarity it promises");
  return kept;
}

/// Each prize's chance in percent, as the draw weighs it.
Shared<TypeGacha::ModeLot> RatesOf(Call& call, const MasterGachaRow& gacha,
                                   const MasterGachaMode& mode) {
  auto rates = MakeShared<TypeGacha::ModeLot>();
  rates->mode_id = mode.mode_id;
  const auto lots = LotsOfMode(call, gacha, mode);
  int total = 0;
  // Null lots and negative weights count as 0, just as in DrawLot. The two sums must stay alike,
  // or the rates shown would differ from the odds used.
  for (const auto& lot : lots) total += lot ? std::max(lot->weight, 0) : 0;
  for (const auto& lot : lots) {
    // With no positive weight the list stays empty, which also keeps the division below away from
    // zero.
    if (!lot || total <= 0) continue;
    auto rate = MakeShared<TypeGacha::ModeLot::Lot>();
    rate->id = lot->lot_id;
    // Weights 1, 3 and 6 sum to 10 and give 10, 30 and 60 percent. Multiplying by 100.0 first
    // makes the division a floating-point one.
    rate->rate = static_cast<float>(std::max(lot->weight, 0) * 100.0 / total);
    rates->lot.Add(rate);
  }
  return rates;
}

// Walks the master list and keeps the gachas that FindOffer finds on offer. One past its end is
// still listed, with that end; BuyGacha is where the draw is refused.
void FillGachas(Call& call, Response::Gacha& record) {
  auto offered = MakeShared<Response::Gacha::List>();
  auto& draws = call.Get<GachaDraws>();
  for (const auto& master : call.master().master_gacha.list) {
    if (!master) continue;
    const Offer* offer = FindOffer(call, master->gacha_id);
    if (!offer) continue;
    TypeGacha& gacha = RowFor(offered->type_gacha, &TypeGacha::id, master->gacha_id);
    gacha.sort_no = offer->sort_no;
    gacha.is_display = 1;
    gacha.is_revival = offer->is_revival;
    // New until ViewGacha has put a row for this gacha into `seen`.
    gacha.is_new = !draws.seen.Find([&](const auto& seen) { return seen->gacha_id == gacha.id; });
    gacha.end = offer->end;
    gacha.text_period_color = offer->text_period_color;
    gacha.background = offer->background;
    gacha.appeal_card = offer->appeal_card;
    for (const auto& mode : master->mode) {
      if (!mode) continue;
      // Each mode adds one row of its state and one of its rates; the rates carry the mode's id,
      // so they can be matched up again.
      gacha.mode.Add(ModeRow(call, *offer, *mode));
      gacha.mode_lot.Add(RatesOf(call, *master, *mode));
    }
  }
  // With nothing on offer no list is sent at all, but the history below still is.
  if (!offered->type_gacha.empty()) record.list.Add(offered);
  record.history = draws.history;
}
REGISTER(RecordSource, Supply<FillGachas>())

/// A draw the veteran sample account made before it came to this server.
struct PastDraw {
  int hours_ago = 0;
  int mode_id = 0;
  // Runs in parallel with result_type: entry i of both describes the same prize. Where result_type
  // is shorter, the missing entries become kGainResult.
  std::vector<int> lot_id;
  std::vector<int> result_type;
  FIELDS(PastDraw, hours_ago, mode_id, lot_id, result_type)
};

// Turns each past draw into one history row per prize. Rows are numbered from 1 in table order,
// and BuyGacha goes on numbering from there.
void SeedGachaHistory(Call& call) {
  auto& history = call.Get<GachaDraws>().history;
  for (const PastDraw& draw : call.Table<PastDraw>("gacha_history")) {
    // The table names only the mode, so the gacha is found as the one that holds it.
    const auto gacha = call.master().master_gacha.list.Find([&](const auto& row) {
      return row->mode.Find([&](const auto& mode) { return mode->mode_id == draw.mode_id; });
    });
    // A past draw whose mode is not in the master data is passed over: it leaves no history and
    // adds nothing to a count.
    if (!gacha) continue;
    const std::string date = call.now.AddHours(-draw.hours_ago).ToString();
    for (size_t i = 0; i < draw.lot_id.size(); ++i) {
      history.Add(MakeShared<Response::Gacha::History>(Response::Gacha::History{
          .date = date,
          .sort_no = history.size() + 1,
          .gacha_id = gacha->gacha_id,
          .mode_id = draw.mode_id,
          .lot_id = draw.lot_id[i],
          .result_type = i < draw.result_type.size() ? draw.result_type[i] : kGainResult}));
    }
    // Counted as a draw here would be, so that the draw count agrees with the history.
    call.Get<GachaDraws>().Of(draw.mode_id).count += static_cast<int>(draw.lot_id.size());
  }
}

/// The free draws that the sample account has used already, and the veteran's past draws.
void SeedGachaDraws(Call& call) {
  // History comes first because the Count case below assigns the draw count outright. Run
  // afterwards, the history would add its prizes on top of a count already set to the limit.
  if (call.sample.isVeteran) SeedGachaHistory(call);
  for (const Offer& offer : call.Table<Offer>("gacha_offers")) {
    const auto master = call.master().master_gacha.list.Find(
        [&](const auto& row) { return row->gacha_id == offer.id; });
    if (!master) continue;
    for (const auto& terms : offer.mode) {
      const auto mode = master->GetMode(terms->id);
      // Modes stay untouched unless their terms ask for used draws and the master data knows them.
      if (!terms->seed_used || !mode) continue;
      auto& state = call.Get<GachaDraws>().Of(mode->mode_id);
      // The account starts a full recovery period away from its next free draw, as if it had drawn
      // at this moment.
      if (GachaFreeType{terms->free_type} == GachaFreeType::Continue)
        state.end = call.now.AddSeconds(terms->recovery_seconds).ToString();
      // Sets the count to its limit, in prizes: a ten-draw mode with max_count 3 gets 30, which
      // DrawsOfMode reads back as 3, so none remain.
      if (GachaFreeType{terms->free_type} == GachaFreeType::Count)
        state.count = mode->max_count * (IsTen(*mode) ? kTenDraws : 1);
    }
  }
}
REGISTER(Seed, SeedGachaDraws)

void ViewGacha(CallOf<Api::GachaView>& call) {
  auto& seen = call.Get<GachaDraws>().seen;
  // Called only for its effect: the row it leaves in `seen` is what makes FillGachas stop marking
  // the gacha as new.
  RowFor(seen, &GachaDraws::Seen::gacha_id, call.body.gacha_id);
}
REGISTER(Operation, Serve<ViewGacha>())

std::mt19937& Randomness() {
  // Seeded once, on first use, and kept for later draws; a generator built anew for each draw
  // would have to be seeded each time.
  static std::mt19937 source{std::random_device{}()};
  return source;
}

// Picks a number from 1 to the total weight and walks the lots, subtracting each weight until
// nothing is left. With weights 1, 3 and 6, the number 4 goes to 3, then to 0, so the second lot
// wins; it wins for 2, 3 and 4, three chances in ten.
Shared<MasterGachaRow::Lot> DrawLot(const Array<Shared<MasterGachaRow::Lot>>& lots) {
  int total = 0;
  for (const auto& lot : lots) total += lot ? std::max(lot->weight, 0) : 0;
  // The distribution below needs an upper bound of at least 1.
  Require(total > 0, "the gacha has no lots");
  int rest = std::uniform_int_distribution<int>(1, total)(Randomness());
  for (const auto& lot : lots) {
    // Lots without a positive weight added nothing to the total and must not be subtracted either:
    // a negative weight would raise the rest.
    if (!lot || lot->weight <= 0) continue;
    rest -= lot->weight;
    if (rest <= 0) return lot;
  }
  return lots.back();
}

// The plain rarity, without the step RankOf adds for UR+, because the stubs are reckoned by rarity
// alone. A card in neither list counts as 1.
int RarityOf(Call& call, int cardId) {
  if (const auto chara = call.master().master_chara_card.list.Find(
          [&](auto& row) { return row->card_id == cardId; }))
    return chara->rarity;
  const auto memory =
      call.master().master_memory_card.list.Find([&](auto& row) { return row->card_id == cardId; });
  return memory ? memory->rarity : 1;
}

}  // namespace

// Grants one copy of a card and reports which of three things came of it: a new card, a skill
// level more, or stubs. The box gachas use it too, so a change here alters their prizes as well.
Shared<Response::CardResult> GiveGachaCard(Call& call, int cardId) {
  auto result = MakeShared<Response::CardResult>();
  result->card_id = cardId;
  // Must come before the lookup below, so that a new card is already among the player's cards when
  // its row is read.
  const bool isNew = GrantCard(call, cardId);
  const auto owned = call.Get<Cards>().Find(cardId);
  result->card_type =
      call.Get<Cards>().chara.Find([&](auto& row) { return row->card_id == cardId; }) ? kCharaCard
                                                                                      : kMemoryCard;
  result->card_lv = owned->level;
  if (isNew) {
    result->result_type = ToInt(TAVRO::Network::GachaResultType::Gain);
  } else if (owned->skill_level < kMaxSkillLevel) {
    // Changes the player's own row, so the next copy in the same ten-draw already sees the raised
    // level.
    ++owned->skill_level;
    result->result_type = ToInt(TAVRO::Network::GachaResultType::Overlaid);
  } else {
    // A card of rarity 5 gives 5 * 5 = 25 stubs. They are granted to the wallet and also listed in
    // the result.
    const int stubs = RarityOf(call, cardId) * kStubsPerRarity;
    Grant(call, kStubItemId, stubs);
    result->result_type = ToInt(TAVRO::Network::GachaResultType::Release);
    result->item.Add(MakeShared<Response::CardResult::Item>(
        Response::CardResult::Item{.id = kStubItemId, .count = stubs}));
  }
  return result;
}

namespace {

// Settles a draw by the mode's free type: the free types check and record their own condition, the
// default spends the mode's costs. It doesn't touch the draw count, which BuyGacha checks before
// and raises after.
void Pay(CallOf<Api::GachaBuy>& call, const MasterGachaMode& mode, const Offer::Mode& terms) {
  auto& state = call.Get<GachaDraws>().Of(mode.mode_id);
  switch (GachaFreeType{terms.free_type}) {
    case GachaFreeType::First:
      Require(state.first_used == 0, "the free draw is used");
      state.first_used = 1;
      return;
    case GachaFreeType::Continue:
      // An empty end means the free draw was never taken. A past end may stay stored; it is simply
      // overwritten with the next one.
      Require(state.end.empty() || ReadTime(state.end) <= call.now, "the free draw is not back");
      state.end = call.now.AddSeconds(terms.recovery_seconds).ToString();
      return;
    case GachaFreeType::Count:
      // Only the closing time is checked here; how many free draws are left is settled by
      // BuyGacha's check against max_count.
      Require(!HasEnded(call, terms.close), "the free draws are over");
      return;
    default:
      // All the listed costs are spent together, not one chosen among them.
      for (const auto& cost : mode.cost) {
        if (cost) Spend(call, cost->item_id, cost->need_count);
      }
  }
}

/// The count rewards that the draw count passed from `before` to `after`, granted.
void GiveCountRewards(CallOf<Api::GachaBuy>& call, const MasterGachaRow& gacha, int before,
                      int after) {
  for (const auto& reward : gacha.count_reward) {
    // Takes a reward when before < need_count <= after, so each threshold pays once as the count
    // rises. Going from 8 to 18 pays those at 10 and 18 but not the one at 8, which an earlier
    // draw reached.
    if (!reward || reward->need_count <= before || reward->need_count > after) continue;
    auto got = MakeShared<Response::GachaResult::CountReward>();
    got->item_id = reward->item_id;
    got->get_count = reward->get_count;
    got->collection_id = reward->collection_id;
    if (reward->item_id > 0) Grant(call, reward->item_id, reward->get_count);
    call.reply.gacha_result->count_reward.Add(got);
  }
}

// Adds up the prizes of all modes of the gacha, so single draws and ten-draws move toward the same
// count rewards; a ten-draw counts as 10.
int TotalDraws(CallOf<Api::GachaBuy>& call, const MasterGachaRow& gacha) {
  int total = 0;
  for (const auto& mode : gacha.mode) {
    if (mode) total += call.Get<GachaDraws>().Of(mode->mode_id).count;
  }
  return total;
}

// Checks come first, then payment, then the prizes, and the count rewards last. The request names
// only a mode; the gacha is found through it.
void BuyGacha(CallOf<Api::GachaBuy>& call) {
  const auto gacha = call.master().master_gacha.list.Find([&](const auto& row) {
    return row->mode.Find([&](const auto& mode) { return mode->mode_id == call.body.mode_id; });
  });
  Require(static_cast<bool>(gacha), "no such mode");
  const auto mode = gacha->GetMode(call.body.mode_id);
  const Offer* offer = FindOffer(call, gacha->gacha_id);
  Require(offer != nullptr, "the gacha is not offered");
  Require(!HasEnded(call, offer->end), "the gacha has ended");
  // A mode the offer doesn't mention is still drawable, under default terms.
  const Offer::Mode terms = OfferMode(*offer, mode->mode_id).value_or(Offer::Mode{});
  auto& state = call.Get<GachaDraws>().Of(mode->mode_id);
  Require(mode->max_count < 1 || DrawsOfMode(*mode, state.count) < mode->max_count,
          "no draws left");
  Pay(call, *mode, terms);

  // Must be read before the count is raised: GiveCountRewards needs the totals from both sides of
  // this draw.
  const int before = TotalDraws(call, *gacha);
  const int prizes = IsTen(*mode) ? kTenDraws : 1;
  state.count += prizes;
  call.reply.gacha_result = MakeShared<Response::GachaResult>();
  auto& history = call.Get<GachaDraws>().history;
  const auto pool = LotsOfMode(call, *gacha, *mode);
  // A ten-draw's last prize is drawn among those of the rarity the gacha promises.
  const int guaranteedRank = IsTen(*mode) ? GuaranteedRank(*gacha) : 0;
  const auto lastPool = guaranteedRank > 0 ? GuaranteedLots(call, pool, guaranteedRank) : pool;
  for (int i = 0; i < prizes; ++i) {
    // For a single draw the last prize is also the first, but lastPool is then the plain pool, so
    // nothing is guaranteed.
    const auto lot = DrawLot(i == prizes - 1 ? lastPool : pool);
    auto won = MakeShared<Response::GachaResult::Lot>();
    won->lot_no = i + 1;
    won->lot_id = lot->lot_id;
    won->lot_type = lot->lot_type;
    if (lot->lot_type == kCardLot) {
      won->card_result = GiveGachaCard(call, lot->card_id);
      won->card_id = lot->card_id;
      won->card_type = won->card_result->card_type;
      won->card_lv = won->card_result->card_lv;
      won->result_type = won->card_result->result_type;
    } else if (lot->lot_type == kItemLot) {
      won->item_id = lot->item_id;
      won->get_count = lot->get_count;
      Grant(call, lot->item_id, lot->get_count);
    }
    call.reply.gacha_result->lot.Add(won);
    history.Add(MakeShared<Response::Gacha::History>(
        Response::Gacha::History{.date = call.now.ToString(),
                                 .sort_no = history.size() + 1,
                                 .gacha_id = gacha->gacha_id,
                                 .mode_id = mode->mode_id,
                                 .lot_id = lot->lot_id,
                                 .result_type = won->result_type}));
  }
  // The total is taken afresh here and includes the prizes just added through `state`, which
  // refers to the stored count.
  GiveCountRewards(call, *gacha, before, TotalDraws(call, *gacha));
  call.saleOccasions.insert(SaleType::GuerillaGacha);
  call.KeepAsIs(call.reply.gacha_result);
}
REGISTER(Operation, Serve<BuyGacha>())

}  // namespace
}  // namespace devserver
