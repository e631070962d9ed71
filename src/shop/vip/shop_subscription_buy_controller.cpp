/*
 * Runs a subscription purchase as one coroutine, from the loading display to the caller's
 * callback. It waits for the store, and only if the server replied does it initialise the purchase
 * data again and reset the login bonus time. The shop's visibility hook and the callback follow in
 * either case.
 */
#include "shop/vip/shop_subscription_buy_controller.h"

#include "core/scene/scene_manager.h"
#include "login_bonus/entry.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/entry.h"
#include "shop/purchase_initializer.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Shop {

using Common::Loading::LoadingManager;
using OrbisUtil::Scene::SceneManager;
using Util::Purchasing::PurchaseManager;

void ShopSubscriptionBuyController::Buy(int lineupId, Action<> onFinish) {
  if (lineupId < 0) {
    // Runs before Buy returns, so a caller must have its waiting flag ready beforehand.
    if (onFinish) onFinish();
    return;
  }
  SceneManager::StartCoroutineByInstance(BuyProc(lineupId, std::move(onFinish)));
}

Step ShopSubscriptionBuyController::BuyProc(int lineupId, Action<> onFinish) {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  struct Answer {
    bool arrived = false;
    bool replied = false;  // The server answered; a store that failed or was cancelled did not.
  };
  const auto answer = MakeShared<Answer>();
  const bool started = PurchaseManager::StartSubscriptionPurchase(
      lineupId, {kNoOwner, [answer](int, PurchaseManager::SubscriptionReply reply) {
                   *answer = {true, reply != nullptr};
                 }});
  // If the purchase did not start, nothing is awaited; `replied` is still false, so the refresh is
  // skipped too.
  if (started) co_await Until([answer] { return answer->arrived; });
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (answer->replied) {
    PurchaseInitializer::InitPurhcase(std::nullopt, true, false);
    co_await While([] { return PurchaseInitializer::IsInitializing(); });
    SceneLoginBonus::ResetLastLoginBonusTime();
  }
  if (SceneManager::CurrentSceneId() == SceneId::SceneShop &&
      SceneShop::SceneShop::OnUpdateImportantVisibleByShopScene)
    SceneShop::SceneShop::OnUpdateImportantVisibleByShopScene();
  // Comes last, so the caller reads data that is already refreshed.
  if (onFinish) onFinish();
}

}  // namespace TAVRO::Shop
