/*
 * Unpacks a receipt layer by layer: the constructor reads the outer JSON and, for the stores that
 * sign, the payload inside it, while the accessors parse the purchase data or product details
 * afresh at each call. A failed parse ends as empty values, not as an exception. IsComplete and
 * IsSigned then decide what an accessor may return, and several accessors log the gap they meet.
 */
#include "platform/purchasing/store_receipt.h"

#include "platform/analytics/event_manager.h"
#include "platform/purchasing/local_store.h"

namespace TAVRO::Util::Purchasing {
namespace {

/// The stores whose payload is signed purchase data; the desktop's store writes the same form.
bool HasSignedPayload(std::string_view store) {
  return store == "GooglePlay" || store == LocalStore::kStoreName;
}

// Empty text and text whose parsing throws both give nullopt. A record filled halfway before the
// throw is dropped, so callers get a whole record or none.
template <class Record>
std::optional<Record> Read(std::string_view json) {
  if (json.empty()) return std::nullopt;
  try {
    Record record;
    FromJsonOverwrite(json, record);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Report(std::string_view message, const StoreReceipt& receipt) {
  Ad::Event::Manager::CrashlyticsLogException(
      std::runtime_error(fmt::format("{}{}", message, receipt.Redacted())));
}

}  // namespace

StoreReceipt::StoreReceipt(std::string_view receipt) : isEmpty(receipt.empty()) {
  if (const auto read = Read<UnifiedReceipt>(receipt)) {
    unified = *read;
    isReadable = true;
    // If this inner parse fails, the payload stays empty but isReadable stays true: IsComplete can
    // hold while IsSigned does not.
    if (HasSignedPayload(unified.Store))
      payload = Read<SignedPayload>(unified.Payload).value_or(SignedPayload{});
  }
}

bool StoreReceipt::IsSigned() const {
  return HasSignedPayload(unified.Store) && !payload.json.empty() && !payload.signature.empty();
}

bool StoreReceipt::IsComplete() const {
  return isReadable && !unified.Store.empty() && !unified.Payload.empty();
}

std::string StoreReceipt::SignatureItem() const { return IsSigned() ? payload.json : ""; }

std::string StoreReceipt::Signature() const {
  if (!IsComplete()) {
    Report("[PurchaseManager.GetSignature] Missing required information on receipt. receipt=",
           *this);
  }
  return IsSigned() ? payload.signature : "";
}

std::string StoreReceipt::PurchaseToken() const {
  if (!IsComplete()) {
    Report("[PurchaseManager.GetPurchaseToken] Missing required information on receipt. receipt=",
           *this);
  } else if (HasSignedPayload(unified.Store) && payload.json.empty()) {
    Report("[PurchaseManager.GetPurchaseToken] json element does not exist. receipt=", *this);
  } else if (HasSignedPayload(unified.Store) && payload.signature.empty()) {
    Report("[PurchaseManager.GetPurchaseToken] signature element does not exist. receipt=", *this);
  }
  // The reports above do not return; this line turns their cases away. A store without a signed
  // payload also ends here, with an empty token and no report if its receipt is complete.
  if (!IsSigned()) return "";
  return Read<PurchaseData>(payload.json).value_or(PurchaseData{}).purchaseToken;
}

std::string StoreReceipt::PackageName() const {
  if (!IsSigned()) return "";
  return Read<PurchaseData>(payload.json).value_or(PurchaseData{}).packageName;
}

bool StoreReceipt::IsAvailableForSubscriptionManager() const {
  if (!IsComplete()) {
    // An empty receipt only means no purchase, so it gives false without a report.
    if (!isEmpty) {
      Report(
          "[PurchaseManager.CheckIfProductIsAvailableForSubscriptionManager] This receipt does "
          "not have Store or Paload elements. receipt=",
          *this);
    }
    return false;
  }
  if (HasSignedPayload(unified.Store)) {
    if (payload.json.empty()) {
      Report(
          "[PurchaseManager.CheckIfProductIsAvailableForSubscriptionManager] This receipt does "
          "not contain a json item. receipt=",
          *this);
      return false;
    }
    // The details are JSON text inside the payload's JSON, hence a third parse.
    const auto details = Read<SkuDetails>(payload.skuDetails);
    if (!details || details->type.empty()) {
      Report(
          "[PurchaseManager.CheckIfProductIsAvailableForSubscriptionManager] This receipt does "
          "not contain a type item. receipt=",
          *this);
      return false;
    }
    return details->type == "subs";
  }
  // These stores are judged by name alone; their payload is not parsed.
  return unified.Store == "AppleAppStore" || unified.Store == "AmazonApps" ||
         unified.Store == "MacAppStore";
}

std::string StoreReceipt::Redacted() const {
  return isReadable
             ? fmt::format("{{Store={}, TransactionID={}}}", unified.Store, unified.TransactionID)
             : "(unreadable)";
}

}  // namespace TAVRO::Util::Purchasing
