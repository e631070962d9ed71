/*
 * Hosts the VIP page inside the shop tab: Init instantiates the prefab and hands it to a
 * controller made with New, and UpdateView passes refreshes on to that controller from a
 * coroutine.
 */
#include "shop/vip/vip_view_controller.h"

#include "core/time/game_timer.h"
#include "data/service/user_manager.h"
#include "shop/api_manager.h"
#include "shop/coroutine_manager.h"
#include "shop/top/shop_list_cache.h"
#include "shop/vip/vip_purchase_view.h"

namespace TAVRO::Shop {

COMPONENT(VipViewController)

void VipViewController::Awake() { SetActive(dummy, false); }

void VipViewController::OnDestroy() {
  // The controller was made with New by Init, so this tab has to destroy it itself.
  Destroy(controller);
  UIBase::OnDestroy();
}

void VipViewController::Init() {
  if (!IsVipShown() || !pagePrefab) return;
  const Ref<Vip::VipPurchaseView> page = Instantiate<Vip::VipPurchaseView>(pagePrefab, parentTrans);
  if (!page) return;
  page->gameObject()->SetActive(true);
  controller = New<Vip::VipPurchaseViewController>();
  controller->Init(page, nullptr);
}

void VipViewController::UpdateView() {
  if (IsVipShown()) CoroutineManager::StartCoroutineByInstance(UpdateViewProc());
}

Step VipViewController::UpdateViewProc() {
  const auto expiry = Data::UserManager::TryGetVipExpiresDateTime();
  if (Data::UserManager::IsVipUser() && expiry && *expiry < App::GameTimer::Now())
    co_await ApiManager::ShopGetList(nullptr, true, true);
  // Reached after any refetch, so the page reads the new list; null when Init built no page.
  if (controller) controller->UpdateView();
}

}  // namespace TAVRO::Shop
