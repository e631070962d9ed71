#pragma once

#include <vector>

#include "net/api/shop.h"
#include "net/api/user.h"

namespace TAVRO::Shop {

using ShopGetListResultCallback = Action<Ref<Network::Api::ShopGetList>>;
using ShopTradeResultCallback = Action<Ref<Network::Api::ShopTrade>>;
using ShopSupplyResultCallback = Action<Ref<Network::Api::ShopSupply>>;
using ShopSelectCallback = Action<Ref<Network::Api::ShopSelect>>;

/// The shop operations that the shop's own flows send. Each sends on the foreground queue and
/// waits; the callbacks run on every outcome, and judge the request by its Status.
class ApiManager {
 public:
  static Step ShopGetList(ShopGetListResultCallback callback, bool isDisplayModalIfFailed,
                          bool isSimpleLoading);
  static Step ShopTrade(int lineupId, ShopTradeResultCallback callback);
  static constexpr int kSupplyAp = 1;
  static constexpr int kSupplyCoin = 2;
  /// `type` is kSupplyAp or kSupplyCoin.
  static Step ShopSupply(int type, int quantity, ShopSupplyResultCallback callback);
  /// A refill, reported as spending once the server has made it.
  static Step ShopSupplyAp(int quantity, ShopSupplyResultCallback callback);
  static Step ShopSupplyCoin(int quantity, ShopSupplyResultCallback callback);
  /// Marks the lineups above 0 as seen. Nothing is sent for no ids.
  static Step ShopSelect(std::vector<int> lineupIds, ShopSelectCallback callback);
  static Step UserSetAge(int type);
  /// Runs `overAct` when `yen` would pass the monthly limit. Any other answer ends the step: the
  /// caller has already held the price against the limit, and the request's failure dialog resends
  /// a check that did not reach the server.
  static Step ShopCheck(int yen, Action<> overAct);

  /// What shop/trade reports of the lineup's limit and of what was bought so far.
  static std::string TradeDebugText(int lineupId);

 private:
  static Step ShopSupplyReported(int type, int quantity, ShopSupplyResultCallback callback);
};

}  // namespace TAVRO::Shop
