// Refills: AP or soft currency bought with paid currency, at the rates of the server settings.
#include <algorithm>

#include "devserver/api/operation.h"
#include "devserver/player/wallet.h"
#include "net/api/shop.h"

namespace devserver {
namespace {

constexpr int kSupplyAp = 1;
constexpr int kSupplyCoin = 2;
constexpr int kSupplyApCap = 9999;
constexpr int64_t kSupplyMostGranted = std::numeric_limits<int>::max();

/// Units bought per unit of paid currency; 0 without the setting.
int RefillRate(Call& call, int type) {
  const auto setting =
      type == kSupplyAp ? ServerSettingType::ApRecoveryHc : ServerSettingType::ScRecoveryHc;
  using Setting = Response::ServerSetting::List;
  for (const Setting& row : call.Table<Setting>("server_setting"))
    if (row.id == ToInt(setting)) return row.value;
  return 0;
}

void SupplyRefill(CallOf<Api::ShopSupply>& call) {
  const int type = call.body.type;
  const int quantity = call.body.quantity;
  Require(type == kSupplyAp || type == kSupplyCoin, "no such refill");
  Require(quantity >= 1, "a refill of nothing");
  const int rate = RefillRate(call, type);
  Require(rate >= 1, "no rate for this refill");
  Spend(call, ItemType::NoctaCard, quantity);
  const int64_t bought = std::min<int64_t>(int64_t{rate} * quantity, kSupplyMostGranted);
  if (type == kSupplyCoin) {
    Grant(call, kCoinItemId, static_cast<int>(bought));
    return;
  }
  // The last unit may pass the cap, which then holds.
  const int ap = CountOf(call, kApItemId);
  Require(ap < kSupplyApCap, "AP is full");
  Grant(call, kApItemId, static_cast<int>(std::min<int64_t>(bought, kSupplyApCap - ap)));
}
REGISTER(Operation, Serve<SupplyRefill>())

}  // namespace
}  // namespace devserver
