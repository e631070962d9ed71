#pragma once

#include <vector>

#include "content/localize/localize_manager.h"
#include "core/ui/ui_base.h"
#include "engine/step/step.h"
#include "net/enums/shop.h"
#include "net/master/master_shop.h"
#include "net/records/sale.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Shop::Modal {
class ModalCommonBuy;
}  // namespace TAVRO::Shop::Modal

namespace TAVRO::Shop {

/// Sets up the store's purchasing service from the title, telling the server whether it sells in
/// yen; ends when the set-up has.
engine::Step InitPurchaseFromTitle();

/// Offers the paid-currency pack that best covers what the player lacks, and buys it from the
/// store when the player says so.
class ShopShortageController {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;
  static constexpr std::string_view kShortagePath = "Modal/Modal_Shop_Shortage_Test";

  /// Exactly one of `onOk` (the player bought; the purchase may still have failed: read the
  /// balance again), `onCancel` and `onShop` runs. The shop answer also opens the shop at
  /// `toShopItemType` unless it is open; `isShopVisible` offers that answer at all.
  static engine::Step ShortageProc(int shortageCount, Network::ItemType toShopItemType,
                                   engine::Action<> onOk, engine::Action<> onCancel,
                                   engine::Action<> onShop, bool isShopVisible,
                                   engine::Ref<engine::Transform> parent);
  /// The flow with the shop answer hidden; true when the player did not buy.
  static engine::StepOf<bool> ShortageProc(int shortage);
  /// The smallest pack of the paid-currency shops that covers `shortageCount`, else the largest.
  static Shared<MasterLineup> GetNeededLineup(int shortageCount);
  /// The dialog that says nothing can be bought now; `onCancel` runs when it has closed.
  static engine::Step OpenImpossibleBuyModal(engine::Action<> onCancel);
};

/// A refill of AP or soft currency bought with paid currency: the quantity dialog, the shortage
/// route when the player holds too little, "shop/supply" and a toast of what came. A screen that
/// offers a refill carries one; its dialog template defaults to the built-in one.
class ShopSupplyController : public UIBase {
 public:
  static constexpr std::string_view kModalPath = "Modal/ModalCommonBuy";

 protected:
  /// `defaultPayCount` below 1 starts the dialog at 1; `onFinish` runs however the refill ends.
  engine::Step SupplyProc(bool isAp, engine::Action<> onFinish, int defaultPayCount,
                          bool isEventTop);

 private:
  engine::Step ShortageProc(bool isAp, int shortageCount, int payCount);
  engine::Step CloseModal();
  void Finish();

  OptionalRef<GameObject> modalPrefab;
  FIELDS(ShopSupplyController, modalPrefab)

  engine::Ref<Modal::ModalCommonBuy> commonModalBuy;
  engine::Action<> onFinish;
  bool cacheEnableNoticeToast = false;
};

class ShopSupplyApController : public ShopSupplyController {
 public:
  engine::Step Supply(engine::Action<> onFinish, int defaultPayCount = 1) {
    return SupplyProc(true, std::move(onFinish), defaultPayCount, false);
  }
  /// How many units of paid currency cover `shortageCount` AP, rounded up; a rate below 1 counts
  /// as 1.
  static int CalcDefaultPayCount(int shortageCount);
};

class ShopSupplyVirtualController : public ShopSupplyController {
 public:
  /// `isEventTop` is handed to the notice toasts when the refill ends.
  engine::Step Supply(engine::Action<> onFinish, int defaultPayCount = 1, bool isEventTop = false) {
    return SupplyProc(false, std::move(onFinish), defaultPayCount, isEventTop);
  }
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
  /// Set by the shop while it is open: switches it to the paid-currency tab.
  static inline engine::Action<> OnBillingByShopScene;

  static void PlayShopScene(Network::ShopType /*shopType*/, bool /*bFromAdv*/) {
    if (const engine::Action<> finish = std::exchange(option.OnFinish, nullptr)) finish();
  }
  /// At the items of that type, as a ticket that the player lacks.
  static void PlayShopScene(Network::ItemType /*itemType*/) {
    if (const engine::Action<> finish = std::exchange(option.OnFinish, nullptr)) finish();
  }
  /// At the tab that holds that lineup.
  static void PlayShopScene(int /*lineupId*/) {
    if (const engine::Action<> finish = std::exchange(option.OnFinish, nullptr)) finish();
  }
};

}  // namespace TAVRO::Shop

namespace TAVRO::Shop::Vip {

// Stands in until the VIP course's dialog is built: a toast says that the shop is not part of the
// game yet, and since no dialog opens, the player never leaves it for the shop.
/// Opens the VIP course's dialog. `onShop` runs when the player leaves it for the shop, which the
/// dialog then opens on its VIP tab.
inline void OpenModalVip(engine::Action<> /*onShop*/) {
  using Localize::LocalizeManager;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  LocalizeManager::Get("HOME_APP_SHOP")));
}

}  // namespace TAVRO::Shop::Vip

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

// Stands in until the surprise sales are built: no offer is shown, so their flow ends at once.
class GuerillaSaleController {
 public:
  /// Shows the offers of these sales in turn; ends when the last has closed.
  static engine::Step Execute(std::vector<int> /*saleIds*/) { co_return; }
};

}  // namespace TAVRO::Sale
