// Telling the server of a purchase, and confirming it with the store once granted.
#include "content/localize/localize_manager.h"
#include "engine/http/url.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "platform/purchasing/purchase_manager.h"
#include "platform/purchasing/store_receipt.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Util::Purchasing {
namespace {

using Ad::Event::Manager;
using Network::AppStatus;

/// What the reports of a consumable and of a subscription both open with.
void FillPurchase(Network::Api::StorePurchasePost& body, const StoreProduct& product,
                  const StoreReceipt& receipt, const PurchaseManager::Lineup& lineup) {
  body.lineup_id = lineup.id;
  body.is_jp = ToLower(product.metadata.isoCurrencyCode) == "jpy" ? 1 : 0;
  body.product_id = product.definition.id;
  body.signature = receipt.Signature();
}

/// The price text, and what is left of it without the number: the currency's sign.
std::string CreatePurchaseItemJson(const StoreProduct& product) {
  const std::string& price = product.metadata.localizedPriceString;
  const std::string unit = Replace(price, product.metadata.localizedPrice.ToString(), "");
  return fmt::format(R"({{"currencyPrice":{},"currencyUnit":{},"quantity":"1"}})", JsonQuote(price),
                     JsonQuote(EscapeUrl(unit)));
}

std::string DebugText(const PurchaseManager::Lineup& lineup) {
  const auto master =
      lineup.id < 1 ? nullptr : Network::ResponseCache::Tables().GetLineupMaster(lineup.id);
  return fmt::format("lineupId={}, limitCount={}, buyCount={}", lineup.id,
                     master ? std::to_string(master->limit_count) : "null", lineup.buy_count);
}

template <class Request>
bool IsGranted(const Request& request) {
  return request.Status == Network::Status::Success ||
         request.response_data->api_status.Is(AppStatus::InterruptShop);
}

/// Whether the server's answer was read. A request that the network let go, or ended before an
/// answer came, holds only an empty record, which must not pass for the server's answer.
bool IsAnswered(const Network::Api::Base& request) {
  return request.Status == Network::Status::Success || request.Status == Network::Status::ApiError;
}

void OpenNotice(std::string_view text, std::string_view button) {
  using Localize::LocalizeManager;
  Modal::ModalManager::Open1Button(Modal::Size::S, "", LocalizeManager::Get(text),
                                   LocalizeManager::Get(button), nullptr, true);
}

/// What the purchase's callback hears: none when no answer came, as when the store failed. The
/// record of a request that the network let go unanswered is empty, and would pass for a refusal
/// the server never made.
template <class Request>
auto ReplyOf(const Request& request) -> decltype(request.response_data) {
  if (IsAnswered(request)) return request.response_data;
  return nullptr;
}

}  // namespace

Step PurchaseManager::Send2Server(StoreProduct purchased, bool bResend) {
  const Shared<Lineup> lineup = LineupOfProduct(purchased.definition.id);
  if (!lineup) {
    Manager::CrashlyticsLogException(std::runtime_error(
        "[PurchaseManager.Send2Server] not found product. productId=" + purchased.definition.id));
    m_bPurchasing = false;
    // The caller waits on the callback of its own kind of purchase: a subscription's caller would
    // wait for ever on one that is never called.
    if (purchased.IsSubscription()) {
      std::exchange(m_sOnSubscriptionPaymentResult, nullptr)(-1, nullptr);
    } else {
      std::exchange(m_sOnPaymentResult, nullptr)(-1, nullptr);
    }
    co_return;
  }
  SetLoading(true);
  if (purchased.IsSubscription()) {
    co_await SendSubscription(std::move(purchased), lineup, bResend);
  } else {
    co_await SendConsumable(std::move(purchased), lineup, bResend);
  }
  m_bPurchasing = false;
}

Step PurchaseManager::SendConsumable(StoreProduct purchased, Shared<Lineup> lineup, bool bResend) {
  const StoreReceipt receipt(purchased.receipt);
  auto request = New<Network::Api::ShopBuy>();
  auto& body = request->post_data;
  FillPurchase(body, purchased, receipt, *lineup);
  body.is_resend = bResend ? 1 : 0;
  body.signature_items = receipt.SignatureItem();
  body.purchase_items = CreatePurchaseItemJson(purchased);
  body.transaction_id = purchased.transactionID;
  body.udp_store_name = StoreName();
  body.debug_text = DebugText(*lineup);
  co_await request->Send(false);

  if (IsGranted(*request)) {
    ConfirmPendingPurchase(purchased);
    if (!request->response_data->api_status.Is(AppStatus::InterruptShop))
      Manager::AfterPurchase(purchased.definition.id, lineup->yen_price,
                             request->response_data->shop_result);
  }
  SetLoading(false);
  std::exchange(m_sOnPaymentResult, nullptr)(body.lineup_id, ReplyOf(*request));
}

Step PurchaseManager::SendSubscription(StoreProduct purchased, Shared<Lineup> lineup,
                                       bool bResend) {
  const StoreReceipt receipt(purchased.receipt);
  const auto info = GetSubscriptionInfo(purchased);
  auto request = New<Network::Api::ShopSubscriptionBuy>();
  auto& body = request->post_data;
  FillPurchase(body, purchased, receipt, *lineup);
  body.is_resend = bResend ? 1 : 0;
  body.purchase_token = receipt.PurchaseToken();
  body.package_name = receipt.PackageName();
  body.original_json = receipt.SignatureItem();
  co_await request->Send(false);

  SetLoading(false);
  const auto& status = request->response_data->api_status;
  const bool isInterrupted = status.Is(AppStatus::InterruptSubscription);
  if (IsGranted(*request) || isInterrupted) {
    ConfirmPendingPurchase(purchased);
  }
  if (status.Is(AppStatus::Success) && !(info && info->isFreeTrial))
    Manager::AfterPurchase(purchased.definition.id, lineup->yen_price,
                           request->response_data->shop_result);
  if (isInterrupted) {
    OpenNotice("SHOP_MODAL_PURCHASING_RESULT_SUBSCRIPTION_INTERRUPT",
               "SHOP_MODAL_PURCHASING_RESULT_SUBSCRIPTION_INTERRUPT_BUTTON");
  }
  std::exchange(m_sOnSubscriptionPaymentResult, nullptr)(body.lineup_id, ReplyOf(*request));
}

}  // namespace TAVRO::Util::Purchasing
