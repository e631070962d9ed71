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
    if (onFinish) onFinish();
    return;
  }
  SceneManager::StartCoroutineByInstance(BuyProc(lineupId, std::move(onFinish)));
}

Step ShopSubscriptionBuyController::BuyProc(int lineupId, Action<> onFinish) {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto answered = MakeShared<bool>(false);
  const bool started = PurchaseManager::StartSubscriptionPurchase(
      lineupId,
      {kNoOwner, [answered](int, PurchaseManager::SubscriptionReply) { *answered = true; }});
  if (started) co_await Until([answered] { return *answered; });
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (*answered) {
    PurchaseInitializer::InitPurhcase(std::nullopt, true, false);
    co_await While([] { return PurchaseInitializer::IsInitializing(); });
    SceneLoginBonus::ResetLastLoginBonusTime();
  }
  if (SceneManager::CurrentSceneId() == SceneId::SceneShop &&
      SceneShop::SceneShop::OnUpdateImportantVisibleByShopScene)
    SceneShop::SceneShop::OnUpdateImportantVisibleByShopScene();
  if (onFinish) onFinish();
}

}  // namespace TAVRO::Shop
