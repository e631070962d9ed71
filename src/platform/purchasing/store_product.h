#pragma once

#include <string>

#include "core/prelude.h"
#include "core/util/price.h"

namespace TAVRO::Util::Purchasing {

ENUM(ProductType, Consumable = 0, Subscription = 2)

ENUM(PurchaseFailureReason, PurchasingUnavailable = 0, ExistingPurchasePending, ProductUnavailable,
     SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

ENUM(InitializationFailureReason, PurchasingUnavailable = 0, NoProductsAvailable, AppNotKnown)

/// What the game asks the store to sell.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// What the store charges, in yen.
  int yenPrice = 0;
  /// The name the store shows for it.
  std::string title;
};

/// A product as the store describes it, with the receipt of its latest purchase.
struct StoreProduct {
  struct Metadata {
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    OrbisUtil::Price localizedPrice;
  };

  ProductDefinition definition;
  bool availableToPurchase = true;
  Metadata metadata;
  std::string transactionID;
  /// The store's unified JSON: "Store", "TransactionID" and "Payload". Empty when never bought.
  std::string receipt;

  bool hasReceipt() const { return !receipt.empty(); }
  bool IsSubscription() const { return definition.type == ProductType::Subscription; }
};

/// What the store says of a subscription from its receipt.
struct SubscriptionInfo {
  bool isSubscribed = false;
  bool isExpired = false;
  bool isFreeTrial = false;
  DateTime purchaseDate;
  DateTime expireDate;
};

/// The purchase manager, as the store sees it.
class StoreListener {
 public:
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  /// A purchase to be confirmed later, once the server has granted it.
  virtual void ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized() = 0;
  /// The purchase waits for someone else's approval; if given, it arrives by ProcessPurchase.
  virtual void OnDeferred(const StoreProduct& product) = 0;

 protected:
  ~StoreListener() = default;
};

}  // namespace TAVRO::Util::Purchasing
