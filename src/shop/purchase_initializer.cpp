/*
 * Sets up the store purchasing service in one coroutine kept on the singleton. InitPurhcase starts
 * it, with the shop list fetched first when no lineups are given, and coInitPurchase is the state
 * by which IsInitializing answers and a second start is turned away. InitPurchaseFromTitle waits
 * for it to end, and DeliverPendingPurchases closes open transactions, for which the service must
 * already be initialized.
 */
#include "shop/purchase_initializer.h"

#include <chrono>

#include "core/scene/restart.h"
#include "net/api/user.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/api_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/entry.h"

namespace TAVRO::Shop {
namespace {

namespace Api = Network::Api;
using Util::Purchasing::PurchaseManager;
using Util::Purchasing::StoreProduct;

struct Initialized {
  bool done = false;
};

// From the title the server learns whether the age and spending checks apply.
void ReportJpyMode() {
  const int jpy = PurchaseInitializer::IsJpy() ? 1 : 0;
  const auto request = New<Api::UserSetConfig>();
  request->post_data.config.push_back({ToInt(Network::ConfigTypeId::JpyModeSwitch), jpy});
  request->Send(Network::QueueType::LessOnlyAsync);
  // The cached login settings get the value at once, without waiting for the request's answer, so
  // later reads from the cache agree with what was sent.
  if (const auto login = Network::ResponseCache::Get<Api::UserLogin>(); login && login->user_config)
    login->user_config->Set(Network::ConfigTypeId::JpyModeSwitch, jpy);
}

}  // namespace

COMPONENT(PurchaseInitializer)
RESET_ON_RESTART(PurchaseInitializer, &PurchaseInitializer::Reset)

void PurchaseInitializer::InitPurhcase(std::optional<Lineups> lineups, bool isSimpleLoading,
                                       bool isTitle) {
  const Ref<PurchaseInitializer> self = Instance();
  if (self->coInitPurchase.IsRunning()) return;
  self->coInitPurchase =
      self->StartCoroutine(_InitPurchase(std::move(lineups), isSimpleLoading, isTitle));
}

bool PurchaseInitializer::IsInitializing() {
  return IsExistInstance() && Instance()->coInitPurchase.IsRunning();
}

void PurchaseInitializer::Reset() {
  if (!IsExistInstance()) return;
  Instance()->StopAllCoroutines();
  Instance()->coInitPurchase = nullptr;
}

bool PurchaseInitializer::IsJpy() {
  // One yen product is enough, and case does not matter: "JPY" and "jpy" both count. With no
  // products loaded the answer is false.
  for (const StoreProduct& product : PurchaseManager::Products()) {
    const std::string& code = product.metadata.isoCurrencyCode;
    if (!code.empty() && ToLower(code) == "jpy") return true;
  }
  return false;
}

Step PurchaseInitializer::_InitPurchase(std::optional<Lineups> lineups, bool isSimpleLoading,
                                        bool isTitle) {
  if (!lineups) {
    const auto list = MakeShared<Ref<Api::ShopGetList>>();
    co_await ApiManager::ShopGetList(
        {kNoOwner, [list](Ref<Api::ShopGetList> done) { *list = done; }}, false, isSimpleLoading);
    // A failed list request ends the set-up here, so IsInitializing turning false does not prove
    // that the service was initialized.
    if (!*list || (*list)->Status != Network::Status::Success) co_return;
    co_await NextFrame();
    const auto& shop = (*list)->response_data->shop;
    lineups = shop ? shop->GetProductIdLineups().ToVector() : Lineups();
  }
  // Held by both the coroutine and the callback, so an answer that comes after Reset has stopped
  // the coroutine still writes to live memory.
  const auto initialized = MakeShared<Initialized>();
  const auto started = std::chrono::steady_clock::now();
  PurchaseManager::Initialize(
      *lineups, {kNoOwner, [initialized](std::vector<StoreProduct>) { initialized->done = true; }},
      isSimpleLoading);
  while (!initialized->done) co_await NextFrame();
  const auto elapsed = std::chrono::steady_clock::now() - started;
  Network::NetworkManager::AddNetworkLog(
      "PurchaseManager.Initialize",
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  // Comes after Initialize has answered, because IsJpy reads the store products.
  if (isTitle) ReportJpyMode();
}

Step InitPurchaseFromTitle() {
  PurchaseInitializer::InitPurhcase(std::nullopt, false, true);
  while (PurchaseInitializer::IsInitializing()) co_await NextFrame();
}

Step DeliverPendingPurchases() {
  if (!PurchaseManager::IsInitialized()) co_return;
  if (PurchaseManager::PendingProducts().empty() &&
      PurchaseManager::PendingSubscriptionProducts().empty())
    co_return;
  co_await ShopBuyController::CloseTransactions(true, nullptr, true);
}

}  // namespace TAVRO::Shop
