#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "net/master/master_shop.h"
#include "net/records/item.h"

namespace TAVRO::Shop::Modal {
class ModalBuy;
class ModalBuyBase;
class ModalBuySet;
}  // namespace TAVRO::Shop::Modal

namespace TAVRO::Shop {

/// Buys a lineup with items the player owns: the cost check with its shortage routes, "shop/trade",
/// the refreshed shop list and a toast of what came with the totals before and after. One single
/// and one set trade run at a time, on the persistent host, so they outlive their screen; each
/// holds its confirmation dialog, which stays open until the shop list is refreshed.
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

  /// `buyModal` is the confirmation to ask in, hidden until then; none without one.
  static void Trade(Ref<Modal::ModalBuy> buyModal, Shared<MasterLineup> masterLineup,
                    Action<> onFinish, bool isShopVisible, bool isConfirmModalVisible,
                    Action<bool> onPurchaseFinished);
  static void TradeSet(Ref<Modal::ModalBuySet> buyModal, Shared<MasterLineup> masterLineup,
                       Action<> onFinish, bool isShopVisible, bool isConfirmModalVisible,
                       Action<bool> onPurchaseFinished);
  /// The same from a dialog template, made without a parent; a template without the dialog
  /// ends at once with `onFinish`.
  static void Trade(const Ref<GameObject>& buyModalPrefab, Shared<MasterLineup> masterLineup,
                    Action<> onFinish, bool isShopVisible, bool isConfirmModalVisible,
                    Action<bool> onPurchaseFinished);
  static void TradeSet(const Ref<GameObject>& buyModalPrefab, Shared<MasterLineup> masterLineup,
                       Action<> onFinish, bool isShopVisible, bool isConfirmModalVisible,
                       Action<bool> onPurchaseFinished);
  static void Cleanup();
  /// The toast after a trade: the lineup's title, then a line for each item of the reply that was
  /// among the rewards counted `before`, in the reply's order, with its totals before and after.
  static std::string TradeToast(const MasterLineup& lineup,
                                const std::vector<std::pair<int, int>>& before,
                                const Network::Response::Item& received);

 private:
  static void Start(bool isSet, Ref<Modal::ModalBuyBase> dialog, Option given);
  /// Stops the running step of the kind and starts it anew, asking its held dialog again.
  static void Restart(bool isSet);
  static Step TradeProc();
  static Step TradeSetProc();
  /// The body of both: a single trade and a set differ only in their dialog.
  static Step Trading(bool isSet);
  static Step ShortageProc(int shortageCount, bool isSet);
  static Step NoctaCardShortage(int shortageCount, bool isSet);
  static void EndFlow(bool isSet, const Option& started);
  static void DestroyHeld(bool isSet);
  Coroutine& Running(bool isSet) { return isSet ? coTradeSetProc : coTradeProc; }
  Ref<Modal::ModalBuyBase>& Held(bool isSet) { return isSet ? modalBuySet : modalBuy; }

  Coroutine coTradeProc;
  Coroutine coTradeSetProc;
  Ref<Modal::ModalBuyBase> modalBuy;
  Ref<Modal::ModalBuyBase> modalBuySet;
  Option option;
};

}  // namespace TAVRO::Shop
