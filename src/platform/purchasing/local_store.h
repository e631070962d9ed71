#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/purchasing/store_product.h"

namespace TAVRO::Util::Purchasing {

/// The desktop's store. It asks on its own sheet before each purchase, charges nothing, signs each
/// receipt with the setting store_signing_key, and keeps purchases that were not confirmed and the
/// subscriptions bought in the data folder, so that a purchase survives a crash and is delivered
/// again at the next start. Its answers come a frame later, as a real store's would, from steps on
/// `host`, which end with it. With the setting store_ask_to_buy at 1 the device belongs to a child:
/// every purchase waits for a parent's answer, which the setting store_parent_answer ("approve" or
/// "decline") gives at the next start.
class LocalStore {
 public:
  explicit LocalStore(Component& host) : host_(host) {}

  static constexpr std::string_view kStoreName = "LocalStore";
  static constexpr int kSubscriptionDays = 30;

  /// Answers OnInitialized, then delivers every purchase still open.
  void Initialize(std::vector<ProductDefinition> definitions, StoreListener* listener);
  /// Adds products to the catalogue, answers `onSuccess`, then delivers every purchase still
  /// open again: the game forgets what it held pending when it sets the store up anew.
  void FetchAdditionalProducts(std::vector<ProductDefinition> definitions,
                               std::function<void()> onSuccess);
  /// Shows the store's sheet; the player is charged only once he buys there.
  void InitiatePurchase(const std::string& productId);
  /// The parent's answer to every purchase that waits for one. An approved purchase is delivered
  /// as one still open; a declined one is dropped, and the player was never charged.
  void AnswerDeferred(bool approve);
  /// Closes the purchase; a subscription starts its period.
  void ConfirmPendingPurchase(const StoreProduct& product);
  /// Answers true once the subscriptions bought on this device are back in the catalogue.
  void RestoreTransactions(std::function<void(bool)> onResult);

  const std::vector<StoreProduct>& products() const { return products_; }
  std::optional<SubscriptionInfo> GetSubscriptionInfo(const StoreProduct& product) const;
  /// While set, new purchases fail for this reason, as when a payment is declined, and the store
  /// describes the failure with `failNextDescription`.
  std::optional<PurchaseFailureReason> failNextPurchases;
  std::string failNextDescription;
  /// What the store said of the last purchase that failed; empty when it said nothing.
  const std::string& LastFailureDescription() const { return lastFailureDescription_; }

 private:
  void AddProducts(const std::vector<ProductDefinition>& definitions);
  StoreProduct* Find(const std::string& productId);
  void DeliverOpenPurchases();
  void Deliver(const std::string& productId, const std::string& transactionId,
               const std::string& receipt);
  void Charge(const std::string& productId);
  void Cancel(const std::string& productId);
  void Defer(const StoreProduct& product);
  std::string MakeReceipt(const StoreProduct& product, const std::string& transactionId) const;
  void Later(std::function<void()> work);

  Component& host_;
  StoreListener* listener_ = nullptr;
  std::string lastFailureDescription_;
  std::vector<StoreProduct> products_;
};

}  // namespace TAVRO::Util::Purchasing
