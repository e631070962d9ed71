#include "shop/buy/shop_buy_controller.h"

#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "net/api/shop.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/api_manager.h"
#include "shop/modal/modal_age_dialog.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"

namespace TAVRO::Shop {
namespace {

namespace Api = Network::Api;
using Modal::ModalAgeConfirmation;
using Modal::ModalAgeError;
using OrbisUtil::Scene::SceneManager;

constexpr std::string_view kMonthPattern = "yyyyMM";

/// Without a cached login or its config the checks run as in yen mode.
bool IsYenMode() {
  const auto login = Network::ResponseCache::Get<Api::UserLogin>();
  return !login || !login->user_config ||
         login->user_config->Get(Network::ConfigTypeId::JpyModeSwitch) != 0;
}

Shared<Network::Response::Shop> ShopRecord() {
  const auto list = Network::ResponseCache::Get<Api::ShopGetList>();
  return list ? list->shop : nullptr;
}

template <class Dialog>
Ref<Dialog> CreateDialog(Ref<GameObject> modalTemplate, std::string_view fallbackPath) {
  const Ref<GameObject> prefab =
      modalTemplate ? modalTemplate : Resources::Load<GameObject>(fallbackPath);
  if (!prefab) return nullptr;
  const Ref<GameObject> made = Instantiate(prefab);
  made->name = prefab->name;  // Found by its own name, like the dialogs of ModalManager.
  const Ref<Dialog> dialog = made->GetComponent<Dialog>();
  if (!dialog) Destroy(made);
  return dialog;
}

/// The store's price in whole yen; 0 for a product it does not list.
int PriceOf(const std::string& productId) {
  const auto product = Util::Purchasing::PurchaseManager::GetProduct(productId);
  return product ? static_cast<int>(product->metadata.localizedPrice) : 0;
}

struct CheckState {
  bool closed = false;
  bool success = false;
};

}  // namespace

void ShopBuyController::ShopMonthFirstCheck(Action<> endAct, Action<> cancelAct) {
  SceneManager::StartCoroutineByInstance(
      ShopMonthFirstCheckProc(std::move(endAct), std::move(cancelAct), nullptr));
}

Step ShopBuyController::ShopMonthFirstCheckProc(Action<> endAct, Action<> cancelAct,
                                                Ref<GameObject> modalTemplate) {
  const Shared<Network::Response::Shop> shop = ShopRecord();
  const bool isUnlimited = shop && shop->age_id == ModalAgeConfirmation::kNoLimitBracket;
  const bool isConfirmedThisMonth =
      shop && !shop->age_update.empty() &&
      shop->AgeUpdate().ToString(kMonthPattern) == App::GameTimer::Now().ToString(kMonthPattern);
  if (!IsYenMode() || isUnlimited || isConfirmedThisMonth) {
    endAct();
    co_return;
  }
  if (shop) shop->pay_sum = 0;
  const Ref<ModalAgeConfirmation> dialog =
      CreateDialog<ModalAgeConfirmation>(modalTemplate, kAgeConfirmationPath);
  if (!dialog) co_return;
  const auto state = MakeShared<CheckState>();
  dialog->Init({kNoOwner,
                [state, endAct] {
                  state->closed = true;
                  endAct();
                }},
               {kNoOwner, [state, cancelAct] {
                  state->closed = true;
                  cancelAct();
                }});
  co_await Until([&state, &dialog] { return state->closed || !dialog; });
}

void ShopBuyController::ShopAgeCheck(std::string product_id, Action<bool> endAct,
                                     Ref<GameObject> modalTemplate) {
  SceneManager::StartCoroutineByInstance(
      ShopAgeCheckProc(std::move(product_id), std::move(endAct), std::move(modalTemplate)));
}

Step ShopBuyController::ShopAgeCheckProc(std::string product_id, Action<bool> endAct,
                                         Ref<GameObject> modalTemplate) {
  if (!IsYenMode()) {
    endAct(true);
    co_return;
  }
  const auto row = Modal::PlayerAgeRow();
  const Shared<Network::Response::Shop> shop = ShopRecord();
  if (!row || !shop) {
    endAct(false);
    co_return;
  }
  const int yen = PriceOf(product_id);
  const auto showRefusal = [modalTemplate] {
    if (const auto dialog = CreateDialog<ModalAgeError>(modalTemplate, kAgeErrorPath))
      dialog->Init(nullptr, false);
  };
  if (row->limited_pay != 0 && row->limited_pay < yen + shop->pay_sum) {
    showRefusal();
    endAct(false);
    co_return;
  }
  const auto state = MakeShared<CheckState>(CheckState{.success = true});
  co_await ApiManager::ShopCheck(yen, {kNoOwner, [state, showRefusal, endAct] {
                                         state->success = false;
                                         showRefusal();
                                         endAct(false);
                                       }});
  if (state->success) endAct(true);
}

void ShopBuyController::SetHeaderAutoUpdate(bool bAutoUpdate) {
  using namespace Common::Header;
  Virtual::SetIsAutoUpdate(bAutoUpdate);
  Billing::SetIsAutoUpdate(bAutoUpdate);
  AP::SetIsAutoUpdate(bAutoUpdate);
  ChangeItem::SetIsAutoUpdate(bAutoUpdate);
}

}  // namespace TAVRO::Shop
