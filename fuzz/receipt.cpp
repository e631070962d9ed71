// A purchase receipt as the store hands it over, and what the purchase report takes from it.
#include "fuzz/fuzz_input.h"
#include "platform/purchasing/store_receipt.h"

namespace {

void Read(std::string_view input) {
  const TAVRO::Util::Purchasing::StoreReceipt receipt(input);
  receipt.SignatureItem();
  receipt.Signature();
  receipt.PurchaseToken();
  receipt.PackageName();
  receipt.IsAvailableForSubscriptionManager();
  receipt.Redacted();
}

}  // namespace

FUZZ_TARGET("receipt", Read)
