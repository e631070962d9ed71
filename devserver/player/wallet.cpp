/*
 * Keeps each item's count in a free and a paid part and turns elapsed time into AP. CountOf, Grant
 * and Spend reach the wallet through SettledWallet, which first credits the AP earned up to now,
 * so they work on current counts. The record sources report the same settled state, and paid
 * currency movements are also added up in the ledger.
 */
#include "devserver/player/wallet.h"

#include <limits>

#include "devserver/api/operation.h"
#include "devserver/player/profile.h"
#include "net/records/card.h"
#include "net/records/item.h"

namespace devserver {
namespace {

using Holding = Response::Item::List;

struct Wallet {
  static constexpr std::string_view kDocument = "wallet";
  Array<Shared<Holding>> items;
  /// When the AP point that is regenerating began to.
  std::string apSince;
  FIELDS(Wallet, items, apSince)

  Holding& Of(int itemId) { return RowFor(items, &Holding::id, itemId); }
};

// Callers add in 64 bits and cap here: 2,147,483,000 + 1,000 gives 2,147,483,647 instead of
// overflowing.
int Saturated(int64_t count) {
  return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

int Total(const Holding& holding) {
  return Saturated(int64_t{holding.free_count} + holding.paid_count);
}

// Zero when AP stands at or above the maximum, as after a grant on a full bar; such a surplus is
// kept but nothing regenerates.
int MissingAp(Call& call) {
  return std::max(call.Get<Profile>().user.max_ap - Total(call.Get<Wallet>().Of(kApItemId)), 0);
}

// Credits whole points and keeps the remainder by moving apSince only as far as those points
// reach. With 40 of 50 AP and 1,000 seconds gone, 3.33 points are earned: 3 are added and apSince
// moves on 900 seconds, leaving 100 towards the next.
Wallet& SettledWallet(Call& call) {
  auto& wallet = call.Get<Wallet>();
  const DateTime since = ReadTime(wallet.apSince);
  const int missing = MissingAp(call);
  const double earned = (call.now - since).TotalSeconds() / kApRecoverySeconds;
  // Clamping before the cast keeps a very long absence within int, and a clock behind apSince
  // yields 0 rather than taking AP away.
  const int gained = static_cast<int>(std::clamp<double>(earned, 0, missing));
  wallet.Of(kApItemId).free_count += gained;
  // A full bar restarts the wait at the present, so time spent full earns nothing once AP is used
  // again.
  wallet.apSince =
      (gained == missing ? call.now : since.AddSeconds(gained * kApRecoverySeconds)).ToString();
  return wallet;
}

// Empties the free part of every holding before touching any paid part. For a price of 6 with 2
// free and 5 paid in the first holding and 3 free in the second, it takes 2, then 3, then 1 paid
// from the first.
void SpendFrom(const std::vector<Holding*>& holdings, int count) {
  Require(count >= 0, "a negative price");
  for (const auto part : {&Holding::free_count, &Holding::paid_count}) {
    for (Holding* holding : holdings) {
      const int taken = std::min(holding->*part, count);
      holding->*part -= taken;
      count -= taken;
    }
  }
  // A shortage shows only after the parts have been lowered, so the refusal must reach the caller
  // of the transaction and keep it from committing.
  Require(count == 0, "not enough items");
}

bool IsPaidCurrency(Call& call, int itemId) {
  const auto item =
      call.master().master_item.list.Find([&](const auto& row) { return row->item_id == itemId; });
  return item && item->item_type == ToInt(ItemType::NoctaCard);
}

void FillItems(Call& call, Response::Item& record) { record.list = SettledWallet(call).items; }
REGISTER(RecordSource, Supply<FillItems>())

void FillFragments(Call& call, Response::Fragment& record) {
  for (const auto& fragment : call.master().master_fragment.list) {
    // The position in the wallet, counted from 1, goes into the record, so the order of the
    // holdings matters. Fragments without a holding are left out.
    const int index = call.Get<Wallet>().items.FindIndex(
        [&](auto& holding) { return holding->id == fragment->item_id; });
    if (index < 0) continue;
    record.list.Add(MakeShared<Response::Fragment::List>(
        {fragment->item_id, CountOf(call, fragment->item_id), index + 1, call.now.ToString()}));
  }
}
REGISTER(RecordSource, Supply<FillFragments>())

void FillApTime(Call& call, Api::ApiResponseBase& envelope) {
  // Settling has to come first, because it changes both apSince and the AP that MissingAp counts.
  // With 43 of 50 AP the time reported is 7 * 300 = 2,100 seconds after apSince; with a full bar
  // it is now.
  const DateTime since = ReadTime(SettledWallet(call).apSince);
  envelope.server_time.full_time =
      since.AddSeconds(MissingAp(call) * kApRecoverySeconds).ToString();
}
REGISTER(RecordSource, Supply<FillApTime>())

void SeedWallet(Call& call) {
  constexpr int kStartingCoins = 1'000;
  // A veteran's purse runs into seven figures and his stock of items into four, so that every
  // counter and count shows how it takes a long number. Fragments, event tokens and hunt points
  // stay few: they decide which cards can be made and where he ranks. The stock is a count a player
  // could have gathered: a run of digits such as 1234 reads as a number nobody filled in.
  constexpr int kVeteranCoins = 2'468'350;
  constexpr int kVeteranPaidCurrency = 12'500;
  constexpr int kVeteranStock = 1'386;
  constexpr int kVeteranItems = 10;
  // The first run's support-item lesson has a new player set a glow stick of their own.
  constexpr int kRainbowGlowStick = 37;
  constexpr int kStartingGlowSticks = 3;
  Grant(call, kCoinItemId, call.sample.isVeteran ? kVeteranCoins : kStartingCoins);
  if (!call.sample.isVeteran) {
    Grant(call, kRainbowGlowStick, kStartingGlowSticks);
    return;
  }
  for (const auto& item : call.master().master_item.list) {
    const ItemType type{item->item_type};
    if (type == ItemType::Ap || type == ItemType::Virtual) continue;
    const bool few =
        type == ItemType::CardFragment || type == ItemType::Event || type == ItemType::Hunt;
    // The default origin is Free, so this stock goes into free_count and the ledger stays at zero.
    Grant(call, item->item_id,
          type == ItemType::NoctaCard ? kVeteranPaidCurrency
          : few                       ? kVeteranItems
                                      : kVeteranStock);
  }
}
REGISTER(Seed, SeedWallet, Seed::kFoundation)

}  // namespace

int CountOf(Call& call, int itemId) {
  const auto holding = SettledWallet(call).items.Find([&](auto& row) { return row->id == itemId; });
  return holding ? Total(*holding) : 0;
}

// AP may be granted beyond its maximum. The ledger adds the whole count even where the holding is
// capped, and only when the grant is paid and the item is of the paid currency's type.
void Grant(Call& call, int itemId, int count, Origin origin) {
  Require(count >= 0, "a negative reward");
  Holding& holding = SettledWallet(call).Of(itemId);
  int& held = origin == Origin::Paid ? holding.paid_count : holding.free_count;
  held = Saturated(int64_t{held} + count);
  if (origin == Origin::Paid && IsPaidCurrency(call, itemId))
    call.Get<PaidCurrencyLedger>().bought += count;
}

void Spend(Call& call, int itemId, int count) {
  SpendFrom({&SettledWallet(call).Of(itemId)}, count);
  if (IsPaidCurrency(call, itemId)) call.Get<PaidCurrencyLedger>().spent += count;
}

// The order of the master list decides which holding is drained first. The pointers stay valid
// while Of adds rows, since the list holds shared rows and not the rows themselves.
void Spend(Call& call, ItemType type, int count) {
  Wallet& wallet = SettledWallet(call);
  std::vector<Holding*> holdings;
  for (const auto& item : call.master().master_item.list) {
    if (item->item_type == ToInt(type)) holdings.push_back(&wallet.Of(item->item_id));
  }
  SpendFrom(holdings, count);
  // Reached only when the price was met; it counts free and paid parts alike.
  if (type == ItemType::NoctaCard) call.Get<PaidCurrencyLedger>().spent += count;
}

// CountOf settles the wallet first, so AP regenerated by now counts. Having exactly `apCost` is no
// shortage.
void NoteApShortage(Call& call, int apCost) {
  if (CountOf(call, kApItemId) < apCost) call.saleOccasions.insert(SaleType::GuerillaAp);
}

}  // namespace devserver
