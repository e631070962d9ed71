#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Util::Purchasing {

/// A store's receipt: which store, and what it says in its own form.
struct UnifiedReceipt {
  std::string Store;
  std::string TransactionID;
  std::string Payload;
  FIELDS(UnifiedReceipt, Store, TransactionID, Payload)
};

/// The payload of the stores that sign their purchase data.
struct SignedPayload {
  std::string json;
  std::string signature;
  std::string skuDetails;
  FIELDS(SignedPayload, json, signature, skuDetails)
};

struct PurchaseData {
  std::string orderId;
  std::string packageName;
  std::string productId;
  std::string purchaseTime;
  std::string purchaseToken;
  FIELDS(PurchaseData, orderId, packageName, productId, purchaseTime, purchaseToken)
};

struct SkuDetails {
  std::string type;  ///< "subs" for a subscription.
  FIELDS(SkuDetails, type)
};

/// Reads receipts. A part that is missing or unreadable reads as empty.
class StoreReceipt {
 public:
  explicit StoreReceipt(std::string_view receipt);

  /// The purchase data as the store signed them, and the signature. The signature and the
  /// token report a receipt that lacks them, without its contents.
  std::string SignatureItem() const;
  std::string Signature() const;
  std::string PurchaseToken() const;
  std::string PackageName() const;
  /// Whether the store's subscription information can be worked out from it.
  bool IsAvailableForSubscriptionManager() const;
  /// What may go into a report: the store and the transaction. The signed data and the purchase
  /// token would let whoever reads the crash reports claim the purchase as his own.
  std::string Redacted() const;

  UnifiedReceipt unified;
  SignedPayload payload;

 private:
  bool IsSigned() const;

  /// Readable, with a store and a payload.
  bool IsComplete() const;

  bool isEmpty = true;
  bool isReadable = false;
};

}  // namespace TAVRO::Util::Purchasing
