/*
 * Runs the shop's purchases between the store, the game and the server, on state held in one
 * shared instance. Setting up turns lineups into store products, lists what the store offers,
 * reports subscription receipts, and only then opens the way for purchases and restores. A started
 * purchase is noted on m_vPurchasingList, handed to the store, and comes back through
 * ProcessPurchase, OnPurchaseFailed or OnDeferred. A delivered product on that list goes to the
 * server at once; one nobody started in this session waits on a pending list until
 * CloseTransaction or its subscription twin sends it. ConfirmPendingPurchase is the point where a
 * purchase leaves these lists and is closed in the store.
 */
#include "platform/purchasing/purchase_manager.h"

#include "content/localize/localize_manager.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "platform/purchasing/store_receipt.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Util::Purchasing {
namespace {

using Ad::Event::Manager;
using Localize::LocalizeManager;

// The exception is built but not thrown, so the crash log gets its entry and the caller simply
// goes on.
void Report(const std::string& message) {
  Manager::CrashlyticsLogException(std::runtime_error(message));
}

// Only the id is compared: two copies of one product may differ in receipt and transaction, as
// before and after a purchase.
bool SameProduct(const StoreProduct& a, const StoreProduct& b) {
  return a.definition.id == b.definition.id;
}

void RemoveProduct(std::vector<StoreProduct>& list, const StoreProduct& product) {
  std::erase_if(list, [&](const StoreProduct& listed) { return SameProduct(listed, product); });
}

bool HoldsProduct(const std::vector<StoreProduct>& list, const std::string& productId) {
  return std::ranges::any_of(
      list, [&](const StoreProduct& listed) { return listed.definition.id == productId; });
}

// `title` and `button` are localisation keys, while `text` is shown as given, so callers look it
// up first and may add to it. An empty title skips the lookup and leaves the dialog without one.
void OpenDialog(std::string_view title, std::string_view text, std::string_view button,
                Modal::Size size = Modal::Size::S) {
  Modal::ModalManager::Open1Button(size, title.empty() ? "" : LocalizeManager::Get(title),
                                   std::string(text), LocalizeManager::Get(button), nullptr, true);
}

}  // namespace

COMPONENT(PurchaseManager)

void PurchaseManager::SetLoading(bool on) const {
  // The flag is read for off as well as for on: while it is unset, neither call reaches the
  // overlay.
  if (m_bDispLoading) Common::Loading::LoadingManager::SetSimpleLoading(on, false, true, false);
}

// The pointer leads into m_dProductList and is good only until that list changes; copy the product
// to keep it across a co_await.
const StoreProduct* PurchaseManager::ListedProduct(const std::string& productId) const {
  const auto found = std::ranges::find(m_dProductList, productId,
                                       [](const StoreProduct& p) { return p.definition.id; });
  return found == m_dProductList.end() ? nullptr : &*found;
}

void PurchaseManager::ListProduct(const StoreProduct& product) {
  const auto listed = std::ranges::find_if(
      m_dProductList, [&](const StoreProduct& known) { return SameProduct(known, product); });
  if (listed == m_dProductList.end()) {
    m_dProductList.push_back(product);
  } else {
    *listed = product;
  }
}

Shared<PurchaseManager::Lineup> PurchaseManager::LineupOf(int lineupId) const {
  for (const Shared<Lineup>& lineup : m_asLineup) {
    if (lineup && lineup->id == lineupId) return lineup;
  }
  return nullptr;
}

// The store names a purchase by product id alone, so this is how Send2Server finds the lineup of a
// delivered purchase. The first match in list order wins, and null entries are passed over.
Shared<PurchaseManager::Lineup> PurchaseManager::LineupOfProduct(
    const std::string& productId) const {
  for (const Shared<Lineup>& lineup : m_asLineup) {
    if (lineup && lineup->product_id == productId) return lineup;
  }
  return nullptr;
}

void PurchaseManager::Initialize(std::vector<Shared<Lineup>> lineups,
                                 Action<std::vector<StoreProduct>> onInitialized,
                                 bool dispLoading) {
  const Ref<PurchaseManager> manager = Instance();
  // Comes before SetLoading below, which reads it.
  manager->m_bDispLoading = dispLoading;
  manager->m_bRestoreProcessing = false;
  manager->m_bPurchasing = false;
  manager->m_vPurchasingList.clear();
  // Purchases still open are not lost by clearing the pending lists: the store delivers them again
  // after each set-up, and keeping the old entries would list them twice.
  manager->m_vPendingList.clear();
  manager->m_vPendingSubscriptionList.clear();
  manager->m_vsPaymentSubscriptionProduct.clear();
  manager->m_sOnPaymentResult = nullptr;
  manager->m_sOnSubscriptionPaymentResult = nullptr;
  // Must be in place before the store or the product definitions are tried, because
  // OnInitializeFailed may call it before this method returns.
  manager->m_sOnInitialized = std::move(onInitialized);
  manager->m_asLineup = std::move(lineups);
  manager->SetLoading(true);
  // A store that is already set up only gets more products. After a failed set-up m_bInit is still
  // false, so the next call goes through the store's full Initialize again.
  if (manager->m_bInit) return manager->Fetch();
  const std::vector<ProductDefinition> definitions =
      manager->Definitions("[PurchaseManager.MakeConfigrationBuilder]");
  if (definitions.empty())
    return manager->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  manager->store.Initialize(definitions, manager.get());
}

// Reads m_asLineup, which must be set first. A lineup that is no product is skipped silently,
// while one without a master record is reported under `reporter` and skipped, so one bad entry
// does not stop the others from being sold.
std::vector<ProductDefinition> PurchaseManager::Definitions(std::string_view reporter) const {
  std::vector<ProductDefinition> definitions;
  for (const Shared<Lineup>& lineup : m_asLineup) {
    if (!lineup || !lineup->IsProduct()) continue;
    const auto master = Network::ResponseCache::Tables().GetLineupMaster(lineup->id);
    if (!master) {
      Report(fmt::format("{} MasterShop.List.Lineup not found. lineupId={}", reporter, lineup->id));
      continue;
    }
    // The price comes from the lineup, the kind and title from the master record: a
    // subscription_type of 0 gives a consumable, 1 or 2 a subscription.
    definitions.push_back(
        {lineup->product_id,
         master->subscription_type >= 1 ? ProductType::Subscription : ProductType::Consumable,
         lineup->yen_price, master->lineup_title});
  }
  return definitions;
}

void PurchaseManager::Fetch() {
  // Closes the shop while the catalogue is renewed: IsInitialized answers false, so purchases,
  // resends and restores are refused until AfterInitialize sets the flag again.
  m_bInit = false;
  const std::vector<ProductDefinition> definitions = Definitions("[PurchaseManager.Fetch]");
  if (definitions.empty())
    return OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  // The desktop store's catalogue is its own, so adding to it cannot fail.
  store.FetchAdditionalProducts(definitions, [self = Ref<PurchaseManager>(this)] {
    // The store answers later, so the manager is tested before it is used.
    if (self) self->StartCoroutine(self->AfterInitialize());
  });
}

void PurchaseManager::OnInitialized() { StartCoroutine(AfterInitialize()); }

void PurchaseManager::OnInitializeFailed(InitializationFailureReason reason) {
  Report(fmt::format("[PurchaseManager.OnInitializeFailed] reason={}", EnumName(reason)));
  SetLoading(false);
  // The caller is answered on failure too, with whatever list stands: an empty one at a first
  // set-up, the earlier catalogue when a renewal fails. The field is emptied before the call, so
  // the callback runs once and may itself start a new set-up.
  std::exchange(m_sOnInitialized, nullptr)(Products());
}

// The order matters: InitProductList fills the lists that SendSubscriptionReceipts reads, and
// m_bInit turns true only after the receipts are sent, so no purchase can start in between.
Step PurchaseManager::AfterInitialize() {
  InitProductList();
  co_await SendSubscriptionReceipts();
  m_bInit = true;
  SetLoading(false);
  std::exchange(m_sOnInitialized, nullptr)(Products());
}

void PurchaseManager::InitProductList() {
  // The desktop store describes no product beyond its price, so there is no introductory offer
  // to hand to the subscription evaluation.
  m_dProductList.clear();
  m_sEnableSubscriptionProduct.reset();
  for (const StoreProduct& product : store.products()) {
    if (!product.availableToPurchase) continue;
    ListProduct(product);
    const auto info = GetSubscriptionInfo(product);
    // Consumables, and subscriptions without a usable receipt, end here: they are listed for sale
    // but play no part in the subscription state.
    if (!info) continue;
    const auto activeInfo = m_sEnableSubscriptionProduct
                                ? GetSubscriptionInfo(*m_sEnableSubscriptionProduct)
                                : std::nullopt;
    if (!m_sEnableSubscriptionProduct ||
        (activeInfo && activeInfo->purchaseDate < info->purchaseDate))
      m_sEnableSubscriptionProduct = product;
    if (info->isExpired || !info->isSubscribed) m_sEnableSubscriptionProduct.reset();
    // An expired subscription is added as well, so its receipt still reaches the server. The list
    // is only appended to here and relies on Initialize having cleared it.
    m_vsPaymentSubscriptionProduct.push_back(product);
  }
}

Step PurchaseManager::SendSubscriptionReceipts() {
  std::string currency;
  for (const StoreProduct& product : Products()) {
    // The last product that names a currency decides: with "JPY", "" and "USD" in that order,
    // "USD" is sent.
    if (!product.metadata.isoCurrencyCode.empty()) currency = product.metadata.isoCurrencyCode;
  }
  bool sent = false;
  // Walks a copy, because each co_await lets other code run that may change the member list, as
  // ConfirmPendingPurchase does, and would invalidate the loop.
  for (const StoreProduct& product : std::vector(m_vsPaymentSubscriptionProduct)) {
    const bool isPending = std::ranges::any_of(m_vPendingList, [&](const StoreProduct& pending) {
      return pending.receipt == product.receipt;
    });
    if (isPending) continue;
    auto request = New<Network::Api::ShopSetReceipt>();
    request->post_data.receipt = StoreReceipt(product.receipt).SignatureItem();
    request->post_data.currency = currency;
    co_await request->Send(false);
    sent = true;
  }
  // With no subscription receipt to send, one request still goes out that carries the currency
  // alone.
  if (sent) co_return;
  auto request = New<Network::Api::ShopSetReceipt>();
  request->post_data.currency = currency;
  co_await request->Send(false);
}

std::vector<StoreProduct> PurchaseManager::Products() { return Instance()->m_dProductList; }

// Hands out a copy and reports a miss to the crash log; HasProduct is the quiet way to ask.
std::optional<StoreProduct> PurchaseManager::GetProduct(const std::string& productId) {
  const StoreProduct* found = Instance()->ListedProduct(productId);
  if (found && !productId.empty()) return *found;
  Report("[PurchaseManager.GetProduct] Failed get product. productId=" + productId);
  return std::nullopt;
}

std::optional<SubscriptionInfo> PurchaseManager::GetSubscriptionInfo(const StoreProduct& product) {
  if (!product.IsSubscription() ||
      !StoreReceipt(product.receipt).IsAvailableForSubscriptionManager())
    return std::nullopt;
  return Instance()->store.GetSubscriptionInfo(product);
}

std::optional<StoreProduct> PurchaseManager::GetLatestSubscription() {
  std::optional<StoreProduct> latest;
  std::optional<SubscriptionInfo> latestInfo;
  for (const StoreProduct& product : Instance()->m_vsPaymentSubscriptionProduct) {
    if (!product.hasReceipt()) continue;
    const auto info = GetSubscriptionInfo(product);
    // The first product with a receipt is taken as it is; a later one replaces it only when both
    // have subscription info and its purchase date is strictly later. Bought on days 10, 12 and
    // 11, the second wins; on equal dates the earlier entry stays.
    if (!latest || (info && latestInfo && latestInfo->purchaseDate < info->purchaseDate)) {
      latest = product;
      latestInfo = info;
    }
  }
  return latest;
}

std::string PurchaseManager::GetLatestSubscriptionReceipt() {
  const auto latest = GetLatestSubscription();
  return latest ? StoreReceipt(latest->receipt).SignatureItem() : "";
}

// Covers consumables waiting on m_vPendingList and any purchase started in this session that has
// not been confirmed or failed. An unknown lineup counts as not pending.
bool PurchaseManager::IsPending(int lineupId) {
  const Ref<PurchaseManager> manager = Instance();
  const Shared<Lineup> lineup = manager->LineupOf(lineupId);
  if (!lineup) return false;
  if (HoldsProduct(manager->m_vPendingList, lineup->product_id)) {
    // The whole pending list goes to the log first, so that the report that follows carries its
    // context.
    for (const StoreProduct& pending : manager->m_vPendingList) {
      Manager::CrashlyticsLog(fmt::format("product_id={}, availableToPurchase={}, transactionID={}",
                                          pending.definition.id, pending.availableToPurchase,
                                          pending.transactionID));
    }
    Report("[PurchaseManager.IsPending] m_vPendingList exist. productId=" + lineup->product_id);
    return true;
  }
  if (HoldsProduct(manager->m_vPurchasingList, lineup->product_id)) {
    Report("[PurchaseManager.IsPending] m_vPurchasingList exist. productId=" + lineup->product_id);
    return true;
  }
  return false;
}

bool PurchaseManager::StartPurchase(int lineup_id, PaymentResult onPaymentResult) {
  if (!IsInitialized()) return false;
  const Ref<PurchaseManager> manager = Instance();
  const StoreProduct* product = manager->Purchasable(lineup_id, "[PurchaseManager.Purchasing]");
  if (!product) return false;
  // Listed before the store is asked, since ProcessPurchase tells by this list whether a delivery
  // belongs to a purchase started here.
  manager->m_vPurchasingList.push_back(*product);
  manager->m_sOnPaymentResult = std::move(onPaymentResult);
  if (product->IsSubscription()) {
    Report("[PurchaseManager.Purchasing] product is subscription. product_id=" +
           product->definition.id);
    return false;
  }
  manager->Purchasing(*product);
  return true;
}

bool PurchaseManager::StartSubscriptionPurchase(int lineup_id, SubscriptionPaymentResult onResult) {
  if (!IsInitialized()) return false;
  const Ref<PurchaseManager> manager = Instance();
  const StoreProduct* product =
      manager->Purchasable(lineup_id, "[PurchaseManager.PurchasingSubscription]");
  if (!product) return false;
  manager->m_vPurchasingList.push_back(*product);
  // A consumable's callback left from an earlier call would otherwise be run by CallPaymentResults
  // if this purchase failed.
  manager->m_sOnPaymentResult = nullptr;
  manager->m_sOnSubscriptionPaymentResult = std::move(onResult);
  manager->Purchasing(*product);
  return true;
}

// Each refusal is reported under the caller's `prefix`. The pointer returned leads into
// m_dProductList, so the callers use it at once, before the store's answer can change that list.
const StoreProduct* PurchaseManager::Purchasable(int lineup_id, std::string_view prefix) const {
  const Shared<Lineup> lineup = LineupOf(lineup_id);
  if (!lineup) {
    Report(fmt::format("{} Non-existing LineupId. lineup_id={}", prefix, lineup_id));
    return nullptr;
  }
  const std::string& id = lineup->product_id;
  if (id.empty()) {
    Report(fmt::format("{} product_id is empty. product_id={}", prefix, id));
    return nullptr;
  }
  const StoreProduct* product = ListedProduct(id);
  if (!product) Report(fmt::format("{} product_id is invalid. product_id={}", prefix, id));
  return product;
}

void PurchaseManager::Purchasing(const StoreProduct& product) {
  // The desktop store takes no developer payload, so the empty one has nothing to go to.
  store.InitiatePurchase(product.definition.id);
  // Set after the store is asked, which works because its answers come a frame later; an answer
  // given inside the call would have its resets overwritten here.
  m_bPurchasing = true;
  SetLoading(true);
}

void PurchaseManager::ProcessPurchase(const StoreProduct& product) {
  SetLoading(false);
  // A purchase started in this session is sent as new, with resend off, and m_bPurchasing stays
  // true until Send2Server ends. Any other delivery, such as one left open by an earlier run,
  // waits on the pending list of its kind.
  if (HoldsProduct(m_vPurchasingList, product.definition.id)) {
    StartCoroutine(Send2Server(product, false));
  } else if (product.IsSubscription()) {
    m_vPendingSubscriptionList.push_back(product);
  } else {
    m_vPendingList.push_back(product);
    Manager::CrashlyticsLog("[PurchaseManager.ProcessPurchase] add pending product_id=" +
                            product.definition.id);
  }
}

void PurchaseManager::CallPaymentResults() {
  // Each field is emptied before its callback runs, so one result is never reported twice.
  std::exchange(m_sOnPaymentResult, nullptr)(-1, nullptr);
  std::exchange(m_sOnSubscriptionPaymentResult, nullptr)(-1, nullptr);
}

// The caller is answered with -1 at once instead of waiting for the parent. The product stays on
// m_vPurchasingList, so an approval in the same session is sent to the server as soon as it is
// delivered.
void PurchaseManager::OnDeferred(const StoreProduct& /*product*/) {
  SetLoading(false);
  m_bPurchasing = false;
  CallPaymentResults();
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  SetLoading(false);
  // Without this IsPending would go on naming the lineup as being bought.
  RemoveProduct(m_vPurchasingList, product);
  m_bPurchasing = false;
  CallPaymentResults();
  using enum PurchaseFailureReason;
  const std::string& description = store.LastFailureDescription();
  // A player who cancels is no error, so only the other reasons reach the crash log.
  if (reason != UserCancelled) {
    Report(fmt::format(
        "[PurchaseManager.OnPurchaseFailed] productID: {} message: {} failureReason: {}",
        product.definition.id, description, EnumName(reason)));
  }
  if (reason == UserCancelled) {
    OpenDialog("", LocalizeManager::Get("SHOP_MODAL_PURCHASING_RESULT_CANCEL"),
               "SHOP_MODAL_PURCHASING_RESULT_OK");
  } else if (reason == DuplicateTransaction) {
    OpenDialog("DUPLICATE_TRANSACTION_TITLE", LocalizeManager::Get("DUPLICATE_TRANSACTION_TEXT"),
               "DUPLICATE_TRANSACTION_BUTTON", Modal::Size::L);
  } else {
    std::string text = LocalizeManager::Get("SHOP_MODAL_PURCHASING_RESULT_ERROR");
    // The store's own words follow on a new line in brackets, and are left out when it gave none,
    // so no empty brackets appear.
    if (!description.empty()) text += fmt::format("\n({})", description);
    OpenDialog("", text, "SHOP_MODAL_PURCHASING_RESULT_OK");
  }
}

// `product` must not refer to an element of the lists below, as RemoveProduct would destroy it
// while it is still needed; the sending steps pass their own copy. It is taken off every list,
// since the caller does not say whether it was just bought or pending.
void PurchaseManager::ConfirmPendingPurchase(const StoreProduct& product) {
  store.ConfirmPendingPurchase(product);
  RemoveProduct(m_vPendingList, product);
  RemoveProduct(m_vPendingSubscriptionList, product);
  RemoveProduct(m_vPurchasingList, product);
  if (product.IsSubscription()) {
    m_sEnableSubscriptionProduct = product;
    // Taking the old entry out first keeps one entry per subscription, with the receipt of the
    // latest purchase.
    RemoveProduct(m_vsPaymentSubscriptionProduct, product);
    m_vsPaymentSubscriptionProduct.push_back(product);
  }
  // The catalogue entry takes over the new receipt and transaction, so GetProduct returns the
  // product as bought.
  ListProduct(product);
}

bool PurchaseManager::CloseTransaction(PaymentResult onPaymentResult) {
  if (!IsInitialized()) {
    Manager::CrashlyticsLog("[PurchaseManager.CloseTransaction] !instance.m_bInit");
    return false;
  }
  if (Instance()->m_bPurchasing) {
    Manager::CrashlyticsLog("[PurchaseManager.CloseTransaction] a purchase is running");
    return false;
  }
  return Instance()->SendPendingProduct(std::move(onPaymentResult), true);
}

bool PurchaseManager::CloseTransactionSubscription(SubscriptionPaymentResult onResult) {
  return IsInitialized() && !Instance()->m_bPurchasing &&
         Instance()->SendPendingSubscriptionProduct(std::move(onResult), true);
}

// Sends only the front entry, so three pending purchases need three calls. A granted one leaves
// the list through ConfirmPendingPurchase; one not granted stays in front and is the next to be
// sent. On false the callback is not kept and will not run.
bool PurchaseManager::SendPendingProduct(PaymentResult onPaymentResult, bool bResend) {
  if (m_vPendingList.empty()) {
    Manager::CrashlyticsLog("[PurchaseManager.SendPendingProduct] 0 == m_vPendingList.Count.");
    return false;
  }
  Manager::CrashlyticsLog("[PurchaseManager.SendPendingProduct] product_id=" +
                          m_vPendingList.front().definition.id);
  m_sOnPaymentResult = std::move(onPaymentResult);
  // Send2Server takes the product by value, so it still has its own copy when confirming erases
  // this entry.
  StartCoroutine(Send2Server(m_vPendingList.front(), bResend));
  return true;
}

bool PurchaseManager::SendPendingSubscriptionProduct(SubscriptionPaymentResult onResult,
                                                     bool bResend) {
  if (m_vPendingSubscriptionList.empty()) return false;
  m_sOnSubscriptionPaymentResult = std::move(onResult);
  StartCoroutine(Send2Server(m_vPendingSubscriptionList.front(), bResend));
  return true;
}

void PurchaseManager::Restore(Action<bool> onResult) {
  if (!IsInitialized()) return onResult(false);
  const Ref<PurchaseManager> manager = Instance();
  // The overlay stays up across the store's answer and the server's; each way out, here and in
  // RestoreProc, takes it down before the caller hears the result.
  manager->SetLoading(true);
  manager->m_bRestoreProcessing = true;
  manager->store.RestoreTransactions([manager, onResult](bool succeeded) {
    if (!manager) return;
    manager->m_bRestoreProcessing = false;
    if (succeeded) {
      manager->StartCoroutine(manager->RestoreProc(onResult));
      return;
    }
    Report("[PurchaseManager._Restore] Restore failure.");
    OpenDialog("", LocalizeManager::Get("SHOP_MODAL_PURCHASING_RESTORE_FAIL"),
               "SHOP_MODAL_PURCHASING_RESTORE_OK");
    manager->SetLoading(false);
    onResult(false);
  });
}

// `onResult` is taken by value because the step outlives the store callback that starts it.
Step PurchaseManager::RestoreProc(Action<bool> onResult) {
  const auto restored = GetLatestSubscription();
  // Having no subscription to restore counts as success: the player sees the success dialog and
  // the server is not asked.
  if (!restored) {
    SetLoading(false);
    OpenDialog("", LocalizeManager::Get("SHOP_MODAL_PURCHASING_RESTORE_SUCESS"),
               "SHOP_MODAL_PURCHASING_RESTORE_OK");
    onResult(true);
    co_return;
  }
  auto request = New<Network::Api::ShopSubscriptionRestore>();
  request->post_data.receipt = StoreReceipt(restored->receipt).SignatureItem();
  co_await request->Send(false);
  SetLoading(false);
  // Tested ahead of the request's general status, so this answer gets its own dialog. The other
  // failures are only reported to the crash log and answered with false.
  if (request->response_data->api_status.Is(Network::AppStatus::RestoreInvalid)) {
    OpenDialog("SHOP_RESTORE_INVALID_MODAL_TITLE",
               LocalizeManager::Get("SHOP_RESTORE_INVALID_MODAL_SENTENCE"),
               "SHOP_RESTORE_INVALID_MODAL_OK");
    onResult(false);
  } else if (request->Status != Network::Status::Success) {
    Report("[PurchaseManager.Send2Restore] Restore failure.");
    onResult(false);
  } else {
    OpenDialog("", LocalizeManager::Get("SHOP_MODAL_PURCHASING_RESTORE_SUCESS"),
               "SHOP_MODAL_PURCHASING_RESTORE_OK");
    onResult(true);
  }
}

}  // namespace TAVRO::Util::Purchasing
