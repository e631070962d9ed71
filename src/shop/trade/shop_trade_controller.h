#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "net/master/master_shop.h"

namespace TAVRO::Shop {

/// Buys a lineup with items the player owns: the cost check with its shortage routes, "shop/trade",
/// the refreshed shop list and a toast of what came with the totals before and after. One single
/// and one set trade run at a time, on the persistent host, so they outlive their screen.
///
/// The confirmation dialogs are not part of the game yet: a trade that asks for one ends at once,
/// as a cancelled one would.
class ShopTradeController : public BehaviourSingleton<ShopTradeController> {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;

  struct Option {
    Shared<MasterLineup> masterLineup;
    bool isShopVisible = false;
    bool isConfirmModalVisible = false;
    Action<> onFinish;
    Action<bool> onPurchaseFinished;
  };

  static void Trade(Shared<MasterLineup> masterLineup, Action<> onFinish, bool isShopVisible,
                    bool isConfirmModalVisible, Action<bool> onPurchaseFinished);
  static void TradeSet(Shared<MasterLineup> masterLineup, Action<> onFinish, bool isShopVisible,
                       bool isConfirmModalVisible, Action<bool> onPurchaseFinished);
  static void Cleanup();
  /// The toast after a trade: the lineup's title, then each reward with its totals before and
  /// after.
  static std::string TradeToast(const MasterLineup& lineup,
                                const std::vector<std::pair<int, int>>& before);

 private:
  static void Start(bool isSet, Option given);
  static Step TradeProc(bool isSet);
  static Step ShortageProc(int shortageCount, bool isSet);
  static void EndFlow(bool isSet);
  Coroutine& Running(bool isSet) { return isSet ? coTradeSetProc : coTradeProc; }

  Coroutine coTradeProc;
  Coroutine coTradeSetProc;
  Option option;
};

}  // namespace TAVRO::Shop
