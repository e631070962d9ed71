#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "net/master/master_shop.h"
#include "net/records/shop.h"
#include "platform/purchasing/purchase_manager.h"

namespace TAVRO::Shop::Modal {
class ModalGetBase;
class ModalGet;
class ModalGetSet;
}  // namespace TAVRO::Shop::Modal

namespace TAVRO::Shop {

/// The checks before a store purchase. They run only in yen mode (the login's JpyModeSwitch
/// config is not 0): once a month a player with a limited age bracket confirms it, and a price
/// that would pass the bracket's monthly limit is refused, by this client and again by the
/// server's shop/check. Each plain form runs its step on the scene manager's persistent host, so
/// it outlives the view that started it.
class ShopBuyController {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;
  using BuyReply = Util::Purchasing::PurchaseManager::BuyReply;

  static constexpr std::string_view kGetPath = "Modal/ModalGet";
  static constexpr std::string_view kGetSetPath = "Modal/ModalGetSet";

  /// `endAct` runs when the purchase may go on, `cancelAct` when the player closed the age
  /// dialog without choosing.
  static void ShopMonthFirstCheck(Action<> endAct, Action<> cancelAct);
  /// `modalTemplate` is a ModalAgeConfirmation; none takes the shop dialog manager's.
  static Step ShopMonthFirstCheckProc(Action<> endAct, Action<> cancelAct,
                                      Ref<GameObject> modalTemplate);
  /// `endAct` hears true when the purchase of `product_id` may go on.
  static void ShopAgeCheck(std::string product_id, Action<bool> endAct,
                           Ref<GameObject> modalTemplate = nullptr);
  /// `modalTemplate` is a ModalAgeError; none takes the shop dialog manager's.
  static Step ShopAgeCheckProc(std::string product_id, Action<bool> endAct,
                               Ref<GameObject> modalTemplate);

  /// Buys the lineup in the store and shows what it brought in the ModalGet of `getModalPrefab`,
  /// made under `parent`. `onPurchaseFinished` hears whether the server answered the purchase;
  /// `onFinish` runs once, last, after the dialog is gone.
  static void Buy(Ref<GameObject> getModalPrefab, Shared<MasterLineup> masterLineup,
                  Action<> onFinish, Ref<Transform> parent, Action<bool> onPurchaseFinished);
  static void Buy(Ref<Modal::ModalGet> getModal, Shared<MasterLineup> masterLineup,
                  Action<> onFinish, Action<bool> onPurchaseFinished);
  static Step BuyProc(Ref<Modal::ModalGet> getModal, Shared<MasterLineup> lineupMaster,
                      Action<> onFinish, Action<bool> onPurchaseFinished);
  /// The same for a set, whose goods the ModalGetSet lists one by one.
  static void BuySet(Ref<GameObject> getSetModalPrefab, Shared<MasterLineup> masterLineup,
                     Action<> onFinish, Ref<Transform> parent, Action<bool> onPurchaseFinished);
  static void BuySet(Ref<Modal::ModalGetSet> getSetModal, Shared<MasterLineup> masterLineup,
                     Action<> onFinish, Action<bool> onPurchaseFinished);
  static Step BuySetProc(Ref<Modal::ModalGetSet> getSetModal, Shared<MasterLineup> lineupMaster,
                         Action<> onFinish, Action<bool> onPurchaseFinished);
  /// Resends what the store delivered earlier, then buys; none when nothing was bought.
  static StepOf<BuyReply> Purchasing(int lineupId);
  /// Resends the purchases that the store delivered and the server has not yet accepted.
  /// `onClosedTransaction` hears whether any was resent; it is not called while the store is not
  /// initialised.
  static Step CloseTransactions(bool bShowGetModal, Action<bool> onClosedTransaction,
                                bool isSimpleLoading);

  /// The monthly age confirmation, the spending check, then the store purchase of `lineup` with
  /// its received dialog (the set form for a set): what a tap on a store product does everywhere
  /// in the shop. `onFinish` runs when the purchase has ended; `onAbandoned` when a check was
  /// cancelled or refused it, so that what the caller switched off comes back.
  static void BuyWithChecks(const Network::Response::Shop::List::Lineup& lineup,
                            Shared<MasterLineup> masterLineup, Action<> onFinish,
                            Action<> onAbandoned);

  /// Freezes or frees the header counters, so that a purchase counts up after its dialog.
  static void SetHeaderAutoUpdate(bool bAutoUpdate);

 private:
  static Step Proc(Ref<Modal::ModalGetBase> dialog, Shared<MasterLineup> lineupMaster,
                   Action<> onFinish, Action<bool> onPurchaseFinished);
};

}  // namespace TAVRO::Shop
