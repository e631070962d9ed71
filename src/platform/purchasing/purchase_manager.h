#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "net/api/shop.h"
#include "net/records/shop.h"
#include "platform/purchasing/local_store.h"

namespace TAVRO::Util::Purchasing {

/// Sells the shop's lineups through the store. A purchase is confirmed with the store only once the
/// server has granted it; until then it stays open, comes back at the next start as pending, and
/// is sent again with `is_resend`, so that nothing paid for is ever lost.
class PurchaseManager : public BehaviourSingleton<PurchaseManager>, public StoreListener {
 public:
  using Lineup = Network::Response::Shop::List::Lineup;
  using BuyReply = Shared<Network::Api::ShopBuy::ResponseData>;
  using SubscriptionReply = Shared<Network::Api::ShopSubscriptionBuy::ResponseData>;
  /// The lineup and the server's reply; -1 and none when the store failed or put it off, and none
  /// when the server's answer never came: the purchase then stays open in the store, which
  /// delivers it again at its next set-up, to be sent again.
  using PaymentResult = Action<int, BuyReply>;
  using SubscriptionPaymentResult = Action<int, SubscriptionReply>;

  /// The callback runs once the store has answered, whether it succeeded or not.
  static void Initialize(std::vector<Shared<Lineup>> lineups,
                         Action<std::vector<StoreProduct>> onInitialized, bool dispLoading = true);
  static void Restore(Action<bool> onResult);
  /// False when the purchase cannot start; the reason goes to the crash log.
  static bool StartPurchase(int lineup_id, PaymentResult onPaymentResult);
  static bool StartSubscriptionPurchase(int lineup_id, SubscriptionPaymentResult onResult);
  /// Sends the first pending purchase again. False when there is none, or while a purchase is
  /// with the store or the server.
  static bool CloseTransaction(PaymentResult onPaymentResult);
  static bool CloseTransactionSubscription(SubscriptionPaymentResult onResult);

  static std::optional<StoreProduct> GetProduct(const std::string& productId);
  /// Whether the store holds a purchase of the lineup that the server has not granted yet.
  static bool IsPending(int lineupId);
  /// Of the subscriptions paid for, the one bought last.
  static std::optional<StoreProduct> GetLatestSubscription();
  static std::string GetLatestSubscriptionReceipt();
  static std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product);

  static std::vector<StoreProduct> Products();
  /// A plain test: a product the store does not list is no failure, so nothing is reported.
  static bool HasProduct(std::string_view productId) {
    return IsExistInstance() && !productId.empty() &&
           Instance()->ListedProduct(std::string(productId)) != nullptr;
  }
  static bool IsInitialized() { return IsExistInstance() && Instance()->m_bInit; }
  static const std::vector<StoreProduct>& PendingProducts() { return Instance()->m_vPendingList; }
  static const std::vector<StoreProduct>& PendingSubscriptionProducts() {
    return Instance()->m_vPendingSubscriptionList;
  }
  static const std::vector<StoreProduct>& PaymentSubscriptionProducts() {
    return Instance()->m_vsPaymentSubscriptionProduct;
  }
  static std::optional<StoreProduct> EnableSubscription() {
    return Instance()->m_sEnableSubscriptionProduct;
  }
  /// Sent as `udp_store_name`; no store of ours needs one.
  static std::string StoreName() { return ""; }
  /// Whether purchase steps show a loading overlay of their own; the shop turns it off while it
  /// shows its own.
  static bool DispLoading() { return Instance()->m_bDispLoading; }
  static void DispLoading(bool show) { Instance()->m_bDispLoading = show; }
  static LocalStore& Store() { return Instance()->store; }

  // What the store calls.
  void OnInitializeFailed(InitializationFailureReason reason) override;
  void ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
  void OnInitialized() override;
  void OnDeferred(const StoreProduct& product) override;

 private:
  std::vector<ProductDefinition> Definitions(std::string_view reporter) const;
  void Fetch();
  Step AfterInitialize();
  void InitProductList();
  Step SendSubscriptionReceipts();
  /// The product of the lineup, when it can be bought; the reason it cannot goes to the crash log.
  const StoreProduct* Purchasable(int lineup_id, std::string_view prefix) const;
  /// Hands the product to the store's purchase flow.
  void Purchasing(const StoreProduct& product);
  Step Send2Server(StoreProduct purchased, bool bResend);
  Step SendConsumable(StoreProduct purchased, Shared<Lineup> lineup, bool bResend);
  Step SendSubscription(StoreProduct purchased, Shared<Lineup> lineup, bool bResend);
  void ConfirmPendingPurchase(const StoreProduct& product);
  bool SendPendingProduct(PaymentResult onPaymentResult, bool bResend);
  bool SendPendingSubscriptionProduct(SubscriptionPaymentResult onResult, bool bResend);
  Step RestoreProc(Action<bool> onResult);
  const StoreProduct* ListedProduct(const std::string& productId) const;
  /// Replaces the product of the same id where it stands, or appends it.
  void ListProduct(const StoreProduct& product);
  Shared<Lineup> LineupOf(int lineupId) const;
  Shared<Lineup> LineupOfProduct(const std::string& productId) const;
  void SetLoading(bool on) const;
  void CallPaymentResults();

  LocalStore store{*this};
  bool m_bInit = false;
  /// A purchase is with the store or the server; resends wait until it ends.
  bool m_bPurchasing = false;
  bool m_bDispLoading = true;
  std::vector<StoreProduct> m_vsPaymentSubscriptionProduct;
  std::optional<StoreProduct> m_sEnableSubscriptionProduct;
  /// In the store's order, which decides the currency reported with the receipts; one per id.
  std::vector<StoreProduct> m_dProductList;
  std::vector<StoreProduct> m_vPurchasingList;
  std::vector<StoreProduct> m_vPendingList;
  std::vector<StoreProduct> m_vPendingSubscriptionList;
  bool m_bRestoreProcessing = false;
  std::vector<Shared<Lineup>> m_asLineup;
  PaymentResult m_sOnPaymentResult;
  SubscriptionPaymentResult m_sOnSubscriptionPaymentResult;
  Action<std::vector<StoreProduct>> m_sOnInitialized;
  FIELDS(PurchaseManager, m_sOnPaymentResult, m_sOnSubscriptionPaymentResult, m_sOnInitialized)
};

}  // namespace TAVRO::Util::Purchasing
