#include <algorithm>
#include <limits>

#include "devserver/api/operation.h"
#include "devserver/player/profile.h"
#include "devserver/player/purchases.h"
#include "net/api/shop.h"

namespace devserver {
namespace {

using Lineup = Response::Shop::List::Lineup;

/// A store product's price (sample/shop/server/product_prices.tsv).
struct ProductPrice {
  std::string product_id;
  int yen_price = 0;
  FIELDS(ProductPrice, product_id, yen_price)
};

/// When a lineup stops selling, counted from now, and whether it is marked new
/// (sample/shop/server/shop_terms.tsv).
struct LineupTerm {
  int lineup_id = 0;
  int closes_in_hours = 0;
  int is_new = 0;
  FIELDS(LineupTerm, lineup_id, closes_in_hours, is_new)
};

void ApplyTerms(Call& call, Lineup& listed) {
  for (const LineupTerm& term : call.Table<LineupTerm>("shop_terms")) {
    if (term.lineup_id != listed.id) continue;
    listed.is_new = term.is_new;
    if (term.closes_in_hours > 0)
      listed.close =
          Response::FormatServerDate(call.now + TimeSpan::FromHours(term.closes_in_hours));
  }
}

int YenPrice(Call& call, const std::string& productId) {
  if (productId.empty()) return 0;
  for (const ProductPrice& row : call.Table<ProductPrice>("product_prices"))
    if (row.product_id == productId) return row.yen_price;
  return 0;
}

Shared<Lineup> Listed(const Response::MasterShop::List::Lineup& master, int sortNo, int buyCount,
                      int yenPrice) {
  return MakeShared<Lineup>({.id = master.lineup_id,
                             .sort_no = sortNo,
                             .buy_count = buyCount,
                             .is_ongoing = 1,
                             .is_purchase = 1,
                             .is_display = 1,
                             .product_id = master.product_id,
                             .yen_price = yenPrice,
                             .best_type = master.best_type,
                             .best_value = master.best_value,
                             .reward_item = master.reward_item.Clone()});
}

/// Yen paid in the store this calendar month, which the age bracket's monthly limit holds. A
/// subscription is not counted: its purchase passes no spending check.
int PaidThisMonth(Call& call) {
  int64_t paid = 0;
  for (const auto& bought : call.Get<Purchases>().bought) {
    const DateTime at = ReadTime(bought->time);
    if (at.Year() != call.now.Year() || at.Month() != call.now.Month()) continue;
    if (const auto* lineup = FindLineup(call, bought->lineupId))
      paid += YenPrice(call, lineup->product_id);
  }
  return static_cast<int>(std::min<int64_t>(paid, std::numeric_limits<int>::max()));
}

/// A subscription runs while its period lasts; the player is a VIP member exactly then.
bool IsSubscribed(Call& call, const std::string& productId) {
  return static_cast<bool>(call.Get<Purchases>().subscriptions.Find([&](const auto& row) {
    return row->productId == productId && ReadTime(row->expires) > call.now;
  }));
}

void ApplySubscription(Call& call, const Response::MasterShop::List::Lineup& master,
                       Lineup& listed) {
  if (master.subscription_type == 0) return;
  const bool running = IsSubscribed(call, master.product_id);
  listed.is_ongoing = running ? 1 : 0;
  listed.is_purchase = running ? 0 : 1;
}

/// The first subscription ever bought is the free trial's.
int FreeStatus(Call& call) {
  return ToInt(call.Get<Purchases>().subscriptions.empty() ? SubscriptionFreeStatus::Before
                                                           : SubscriptionFreeStatus::After);
}

void ExpireVip(Call& call) {
  auto& user = call.Get<Profile>().user;
  if (user.is_vip != 0 && ReadTime(user.vip_expires_datetime) <= call.now) user.is_vip = 0;
}

void FillShop(Call& call, Response::Shop& record) {
  ExpireVip(call);
  for (const auto& master : call.master().master_shop.list) {
    const auto shop = MakeShared<Response::Shop::List>(
        {.id = master->shop_id, .sort_no = record.list.size() + 1, .shop_type = master->shop_type});
    if (master->shop_type == ToInt(ShopType::Vip))
      shop->subscription_free_status = FreeStatus(call);
    for (const auto& lineup : master->lineup) {
      const auto listed =
          Listed(*lineup, shop->lineup.size() + 1, call.Get<Purchases>().CountOf(lineup->lineup_id),
                 YenPrice(call, lineup->product_id));
      ApplyTerms(call, *listed);
      ApplySubscription(call, *lineup, *listed);
      shop->lineup.Add(listed);
    }
    record.list.Add(shop);
  }
  for (const auto& banner : call.master().master_banner.list) {
    record.banner.Add(MakeShared<Response::Shop::Banner>({.banner_id = banner->bannar_id}));
  }
  record.pay_sum = PaidThisMonth(call);
  record.age_id = call.Get<Profile>().ageId;
  record.age_update = call.Get<Profile>().ageUpdate;
}
REGISTER(RecordSource, Supply<FillShop>())

void GetList(CallOf<Api::ShopGetList>& call) { call.KeepAsIs(call.reply.meta_file); }
REGISTER(Operation, Serve<GetList>())

void Select(CallOf<Api::ShopSelect>& call) {
  for (const auto& seen : call.body.lineup)
    Require(FindLineup(call, seen.lineup_id) != nullptr, "no such lineup");
}
REGISTER(Operation, Serve<Select>())

// A purchase may not take what was paid this month past the bracket's limit. A bracket limited to
// 0 yen, or one the master data does not know, has no limit.
void Check(CallOf<Api::ShopCheck>& call) {
  const int ageId = call.Get<Profile>().ageId;
  const auto bracket =
      call.master().master_age.list.Find([ageId](const auto& row) { return row->age_id == ageId; });
  if (!bracket || bracket->limited_pay <= 0) return;
  if (int64_t{call.body.yen} + PaidThisMonth(call) > bracket->limited_pay)
    call.reply.api_status.api_status = ToInt(AppStatus::OverPay);
}
REGISTER(Operation, Serve<Check>())

}  // namespace
}  // namespace devserver
