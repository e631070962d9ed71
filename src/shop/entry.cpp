/*
 * Shows the shortage notice and turns an AP shortage into a number of paid units, using the rate
 * held in the server settings.
 */
#include "shop/entry.h"

#include "data/service/server_setting_manager.h"
#include "engine/base/format.h"
#include "engine/ui/text/text_locale.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop {

engine::StepOf<bool> ShopShortageController::ShortageProc(int shortage) {
  using engine::TextLocale;
  // The button's own callback is empty; the loop below notices the closing, because the reference
  // turns false once the dialog is gone.
  const engine::Ref<engine::Component> dialog = Modal::ModalManager::Open1ButtonM(
      TextLocale::Resolve("SHOP_SHORTAGE_TITLE"),
      engine::Format(TextLocale::Resolve("SHOP_SHORTAGE_TEXT"), shortage),
      TextLocale::Resolve("SHOP_SHORTAGE_CANCEL"), {engine::kNoOwner, [] {}});
  while (dialog) co_await engine::NextFrame();
  co_return true;
}

COMPONENT(ShopSupplyApController)
COMPONENT(ShopSupplyVirtualController)

int ShopSupplyApController::CalcDefaultPayCount(int shortageCount) {
  const auto rate = Data::ServerSettingManager::Get(Network::ServerSettingType::ApRecoveryHc);
  const int apPerUnit = rate ? rate->value : 0;
  // A missing setting also reads as 0, so this return keeps the division below from dividing by
  // zero.
  if (apPerUnit <= 0) return 0;
  // Rounds up: 25 AP at 10 per unit gives 34 / 10 = 3.
  return (shortageCount + apPerUnit - 1) / apPerUnit;
}

engine::Step ShopSupplyApController::Supply(engine::Action<> onFinish, int /*quantity*/) {
  onFinish();
  co_return;
}

engine::Step ShopSupplyVirtualController::Supply(engine::Action<> onFinish, int /*quantity*/,
                                                 bool /*isEventHub*/) {
  onFinish();
  co_return;
}

}  // namespace TAVRO::Shop
