#pragma once

#include "core/ui/ui_base.h"
#include "engine/step/step.h"
#include "net/enums/shop.h"
#include "net/records/sale.h"

namespace TAVRO::Shop {

// Stands in until the shop is built: it tells the player how much is missing and cancels.
class ShopShortageController {
 public:
  /// Ends when the player has answered; true when the player cancelled.
  static engine::StepOf<bool> ShortageProc(int shortage);
};

// Stands in until the refills are built: the flow ends at once, as if the player had cancelled.
class ShopSupplyApController : public UIBase {
 public:
  /// `onFinish` runs however the flow ends.
  engine::Step Supply(engine::Action<> onFinish, int quantity = 1);
  /// How many units of paid currency cover `shortageCount` AP; 0 without the rate.
  static int CalcDefaultPayCount(int shortageCount);
};

// Stands in until the refills are built, like ShopSupplyApController.
class ShopSupplyVirtualController : public UIBase {
 public:
  engine::Step Supply(engine::Action<> onFinish, int quantity = 1, bool isEventHub = false);
};

// Stands in until the shop app is built: it opens nothing, and so is closed at once.
class SceneShop {
 public:
  struct Option {
    /// Runs when the shop closes.
    engine::Action<> OnFinish;
    /// The lineup whose tab the shop opens at; 0 (as the static record starts) for its first tab.
    int LineupId;
  };
  static inline Option option;
  /// Set by the shop while it is open: marks its notices again after a purchase.
  static inline engine::Action<> OnUpdateImportantVisibleByShopScene;

  static void PlayShopScene(Network::ShopType /*shopType*/, bool /*bFromAdv*/) {
    if (const engine::Action<> finish = std::exchange(option.OnFinish, nullptr)) finish();
  }
  /// At the tab that holds that lineup.
  static void PlayShopScene(int /*lineupId*/) {
    if (const engine::Action<> finish = std::exchange(option.OnFinish, nullptr)) finish();
  }
};

}  // namespace TAVRO::Shop

namespace TAVRO::Sale {

// Stands in until the time-limited sales are built: no offer is shown, so it is closed at once and
// the player never chooses the shop.
class TimeLimitSaleController {
 public:
  /// Shows the offer of a sale and ends when it closes; `onShop` runs when the player goes to the
  /// shop from it.
  static engine::Step Execute(Shared<Network::Response::Sale::List> /*listSale*/,
                              bool /*isCallViewSaleApi*/, engine::Action<> /*onShop*/,
                              bool /*bSetNotice*/, bool /*bViewHideBar*/, int /*popupId*/) {
    co_return;
  }
};

}  // namespace TAVRO::Sale
