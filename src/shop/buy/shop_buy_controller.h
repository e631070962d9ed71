#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace TAVRO::Shop {

/// The checks before a store purchase. They run only in yen mode (the login's JpyModeSwitch
/// config is not 0): once a month a player with a limited age bracket confirms it, and a price
/// that would pass the bracket's monthly limit is refused, by this client and again by the
/// server's shop/check. Each plain form runs its step on the scene manager's persistent host, so
/// it outlives the view that started it.
class ShopBuyController {
 public:
  static constexpr std::string_view kAgeConfirmationPath = "Modal/ModalAgeConfirmation";
  static constexpr std::string_view kAgeErrorPath = "Modal/ModalAgeError";

  /// `endAct` runs when the purchase may go on, `cancelAct` when the player closed the age
  /// dialog without choosing.
  static void ShopMonthFirstCheck(Action<> endAct, Action<> cancelAct);
  /// `modalTemplate` is a ModalAgeConfirmation; none takes the shop's own.
  static Step ShopMonthFirstCheckProc(Action<> endAct, Action<> cancelAct,
                                      Ref<GameObject> modalTemplate);
  /// `endAct` hears true when the purchase of `product_id` may go on.
  static void ShopAgeCheck(std::string product_id, Action<bool> endAct,
                           Ref<GameObject> modalTemplate = nullptr);
  /// `modalTemplate` is a ModalAgeError; none takes the shop's own.
  static Step ShopAgeCheckProc(std::string product_id, Action<bool> endAct,
                               Ref<GameObject> modalTemplate);

  /// Freezes or frees the header counters, so that a purchase counts up after its dialog.
  static void SetHeaderAutoUpdate(bool bAutoUpdate);
};

}  // namespace TAVRO::Shop
