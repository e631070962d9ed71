/*
 * Acts as a purchase store on the device, with its own signed receipts and saved records.
 * InitiatePurchase opens a sheet whose answer leads to Charge or Cancel; Charge records the
 * purchase as open, or as deferred when a parent must approve, and the listener hears of it a
 * frame later. An open record is delivered again after each Initialize or FetchAdditionalProducts
 * until ConfirmPendingPurchase removes it, so the listener can meet one transaction several times.
 * Initialize has to come first, since it sets the listener.
 */
#include "platform/purchasing/local_store.h"

#include "core/app/settings.h"
#include "engine/base/settings.h"
#include "platform/device_file.h"
#include "platform/identity/random_id.h"
#include "platform/purchasing/signing/receipt_signature.h"
#include "platform/purchasing/store_receipt.h"
#include "platform/purchasing/store_sheet.h"

namespace TAVRO::Util::Purchasing {
namespace {

/// What the store keeps on the device.
struct StoreRecords : DeviceFile<StoreRecords> {
  // Open and deferred purchases share this shape, so an approval moves a record over unchanged.
  struct OpenPurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    FIELDS(OpenPurchase, productId, transactionId, receipt)
  };
  // At most one is kept per product, as a confirmation replaces the earlier one. The dates are
  // text that GetSubscriptionInfo parses again.
  struct Subscription {
    std::string productId;
    std::string receipt;
    std::string purchaseDate;
    std::string expireDate;
    FIELDS(Subscription, productId, receipt, purchaseDate, expireDate)
  };

  // The holder opens the file as it is constructed, and the store's methods then share its
  // records. A change is only in memory until Save.
  static StoreRecords& Loaded() {
    struct Holder {
      StoreRecords records = Open("store");
    };
    return Global<Holder>().records;
  }

  // Paid for but not yet confirmed by the game.
  std::vector<OpenPurchase> open;
  std::vector<Subscription> subscriptions;
  /// Paid for once a parent approves.
  std::vector<OpenPurchase> deferred;
  FIELDS(StoreRecords, open, subscriptions, deferred)
};

Step AfterAFrame(std::function<void()> work) {
  co_await NextFrame();
  work();
}

std::string PriceText(int yen) { return fmt::format("¥{}", yen); }

bool AsksToBuy() { return engine::Settings::Get("store_ask_to_buy") == "1"; }

constexpr std::string_view kApprove = "approve";
constexpr std::string_view kDecline = "decline";

}  // namespace

// Work runs on the host a frame later, after the caller has returned. Most callers capture this,
// so the store must still exist by then.
void LocalStore::Later(std::function<void()> work) {
  host_.StartCoroutine(AfterAFrame(std::move(work)));
}

void LocalStore::AddProducts(const std::vector<ProductDefinition>& definitions) {
  for (const ProductDefinition& definition : definitions) {
    // A known id is skipped, so repeating a definition leaves the listed product's price, receipt
    // and transaction as they are.
    if (Find(definition.id)) continue;
    StoreProduct product{.definition = definition};
    product.metadata = {PriceText(definition.yenPrice), "JPY",
                        OrbisUtil::Price(definition.yenPrice, 0)};
    // Gives a subscription bought in an earlier run its receipt back, since a new product starts
    // without one.
    for (const auto& subscription : StoreRecords::Loaded().subscriptions) {
      if (subscription.productId == definition.id) product.receipt = subscription.receipt;
    }
    products_.push_back(std::move(product));
  }
}

// The result points into products_, which AddProducts can grow, so don't hold it across frames;
// delayed work looks the product up again by id or takes a copy.
StoreProduct* LocalStore::Find(const std::string& productId) {
  const auto found = std::ranges::find(products_, productId,
                                       [](const StoreProduct& p) { return p.definition.id; });
  return found == products_.end() ? nullptr : &*found;
}

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, StoreListener* listener) {
  listener_ = listener;
  AddProducts(definitions);
  // The order matters: the listener is initialized before it gets purchases, and the parent's
  // answer comes last, because approved purchases join the open ones and would otherwise be
  // delivered twice in this start.
  Later([this] {
    listener_->OnInitialized();
    DeliverOpenPurchases();
    const std::string answer = engine::Settings::Get("store_parent_answer");
    // With any other setting, the deferred purchases stay waiting.
    if (answer == kApprove || answer == kDecline) AnswerDeferred(answer == kApprove);
  });
}

// Loops over a copy, because the listener may confirm a purchase while it is being delivered,
// which erases from the original list.
void LocalStore::DeliverOpenPurchases() {
  // Purchases that were paid for and never confirmed come back at every start.
  for (const auto& open : std::vector(StoreRecords::Loaded().open))
    Deliver(open.productId, open.transactionId, open.receipt);
}

void LocalStore::Deliver(const std::string& productId, const std::string& transactionId,
                         const std::string& receipt) {
  // A purchase whose product isn't listed yet is passed over but stays on record, so it can arrive
  // once FetchAdditionalProducts has added the product.
  if (StoreProduct* product = Find(productId)) {
    product->transactionID = transactionId;
    product->receipt = receipt;
    listener_->ProcessPurchase(*product);
  }
}

void LocalStore::AnswerDeferred(bool approve) {
  StoreRecords& records = StoreRecords::Loaded();
  // Emptying the list here means a purchase is answered once; a declined one is simply dropped.
  const auto answered = std::exchange(records.deferred, {});
  if (answered.empty()) return;
  // Recorded as open before delivery, so that a confirmation during ProcessPurchase finds the
  // record to remove.
  if (approve) records.open.insert(records.open.end(), answered.begin(), answered.end());
  records.Save();
  // An approval reaches the game outside any purchase it runs, so the game holds it as pending.
  if (!approve || !listener_) return;
  for (const auto& open : answered) Deliver(open.productId, open.transactionId, open.receipt);
}

void LocalStore::FetchAdditionalProducts(std::vector<ProductDefinition> definitions,
                                         std::function<void()> onSuccess) {
  AddProducts(definitions);
  Later([this, onSuccess = std::move(onSuccess)] {
    onSuccess();
    DeliverOpenPurchases();
  });
}

std::string LocalStore::MakeReceipt(const StoreProduct& product,
                                    const std::string& transactionId) const {
  // Serialized once and kept as a string, because the signature covers exactly this text and the
  // payload must carry the same.
  const std::string purchaseData = ToJson(PurchaseData{
      .orderId = transactionId,
      .packageName = App::Settings::BundleId(),
      .productId = product.definition.id,
      .purchaseTime = DateTime::UtcNow().ToString(),
      .purchaseToken = OrbisUtil::Pf::NewGuid(),
  });
  const std::string details = ToJson(SkuDetails{product.IsSubscription() ? "subs" : "inapp"});
  const std::string payload =
      ToJson(SignedPayload{purchaseData, SignPurchaseData(purchaseData), details});
  return ToJson(UnifiedReceipt{std::string(kStoreName), transactionId, payload});
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  StoreProduct* product = Find(productId);
  if (!product || failNextPurchases) {
    const StoreProduct failed = product ? *product : StoreProduct{.definition = {.id = productId}};
    // An unknown product is reported as unavailable even when a failure has been set. With a known
    // product, this branch is reached only if failNextPurchases holds a reason, so reading it is
    // valid.
    const auto reason = product ? *failNextPurchases : PurchaseFailureReason::ProductUnavailable;
    lastFailureDescription_ = product ? failNextDescription : "";
    Later([this, failed, reason] { listener_->OnPurchaseFailed(failed, reason); });
    return;
  }
  // The answer captures the id, not the pointer, since the product list may change while the sheet
  // is open.
  StoreSheet::Open(*product, {&host_, [this, productId](bool buy) {
                                buy ? Charge(productId) : Cancel(productId);
                              }});
}

void LocalStore::Cancel(const std::string& productId) {
  if (const StoreProduct* product = Find(productId))
    listener_->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
}

void LocalStore::Charge(const std::string& productId) {
  StoreProduct* product = Find(productId);
  if (!product) return;
  product->transactionID = OrbisUtil::Pf::NewGuid();
  product->receipt = MakeReceipt(*product, product->transactionID);
  // A deferred purchase must not enter the open list yet, or the next start would deliver it
  // without approval.
  if (AsksToBuy()) return Defer(*product);
  StoreRecords& records = StoreRecords::Loaded();
  records.open.push_back({productId, product->transactionID, product->receipt});
  // Saved before the listener is told, so a purchase interrupted before its confirmation is
  // delivered again at the next start.
  records.Save();
  Later([this, productId] {
    if (StoreProduct* bought = Find(productId)) listener_->ProcessPurchase(*bought);
  });
}

void LocalStore::Defer(const StoreProduct& product) {
  StoreRecords& records = StoreRecords::Loaded();
  records.deferred.push_back({product.definition.id, product.transactionID, product.receipt});
  records.Save();
  Later([this, product] { listener_->OnDeferred(product); });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
  StoreRecords& records = StoreRecords::Loaded();
  // Matches by transaction, so another open purchase of the same product remains.
  std::erase_if(records.open,
                [&](const auto& open) { return open.transactionId == product.transactionID; });
  if (product.IsSubscription()) {
    std::erase_if(records.subscriptions,
                  [&](const auto& bought) { return bought.productId == product.definition.id; });
    // The term runs from the confirmation, not from the moment of payment.
    const DateTime now = DateTime::UtcNow();
    records.subscriptions.push_back({product.definition.id, product.receipt, now.ToString(),
                                     now.AddDays(kSubscriptionDays).ToString()});
  }
  records.Save();
}

void LocalStore::RestoreTransactions(std::function<void(bool)> onResult) {
  AddProducts({});
  Later([onResult = std::move(onResult)] { onResult(true); });
}

// Gives no value for a product without a subscription record; an expired one still gives its
// dates.
std::optional<SubscriptionInfo> LocalStore::GetSubscriptionInfo(const StoreProduct& product) const {
  for (const auto& bought : StoreRecords::Loaded().subscriptions) {
    if (bought.productId != product.definition.id) continue;
    const DateTime purchased = DateTime::ParseZoned(bought.purchaseDate).value_or(DateTime());
    const DateTime expires = DateTime::ParseZoned(bought.expireDate).value_or(DateTime());
    // The moment of expiry itself already counts as expired.
    const bool isExpired = expires <= DateTime::UtcNow();
    return SubscriptionInfo{.isSubscribed = !isExpired,
                            .isExpired = isExpired,
                            .purchaseDate = purchased,
                            .expireDate = expires};
  }
  return std::nullopt;
}

}  // namespace TAVRO::Util::Purchasing
