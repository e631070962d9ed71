#pragma once

#include <set>
#include <vector>

#include "core/app/app_scene_base.h"
#include "core/sequence/sequence.h"
#include "core/ui/ui_base.h"
#include "engine/step/step.h"
#include "net/enums/shop.h"
#include "net/master/master_shop.h"
#include "net/records/sale.h"

namespace TAVRO::Shop::Modal {
class ModalCommonBuy;
}  // namespace TAVRO::Shop::Modal

namespace TAVRO::Shop {

/// Sets up the store's purchasing service from the title, telling the server whether it sells in
/// yen; ends when the set-up has.
engine::Step InitPurchaseFromTitle();
/// Sends again the purchases the store was paid for and the server never granted, as a game
/// killed before "shop/buy" leaves them, and shows what each one brought.
engine::Step DeliverPendingPurchases();

/// Offers the paid-currency pack that best covers what the player lacks, and buys it from the
/// store when the player says so.
class ShopShortageController {
 public:
  using MasterLineup = Network::Response::MasterShop::List::Lineup;
  static constexpr std::string_view kShortagePath = "Modal/Modal_Shop_Shortage_Test";

  /// Exactly one of `onOk` (the player bought; the purchase may still have failed: read the
  /// balance again), `onCancel` and `onShop` runs. The shop answer also opens the shop at
  /// `toShopItemType` unless it is open; `isShopVisible` offers that answer at all. None runs
  /// when the built-in dialog template holds no shortage dialog.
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
  /// Takes down at once the shortage dialogs open below `root`, without their closing clip.
  static void DestroyShortageModals(engine::Ref<engine::GameObject> root);
};

/// Trades items the player owns for the lineup, asking first in a buy confirmation made from
/// `buyModalPrefab` under `parent`, with the shortage routes and the way to the shop; `onFinish`
/// runs once it ends, at once when the template makes no buy confirmation.
void TradeLineup(const engine::Ref<engine::GameObject>& buyModalPrefab,
                 const engine::Ref<engine::Transform>& parent,
                 Shared<Network::Response::MasterShop::List::Lineup> masterLineup,
                 engine::Action<> onFinish);

/// A refill of AP or soft currency bought with paid currency: the quantity dialog, the shortage
/// route when the player holds too little, "shop/supply" and a toast of what came. A screen that
/// offers a refill carries one; its dialog template defaults to the built-in one.
class ShopSupplyController : public UIBase {
 public:
  static constexpr std::string_view kModalPath = "Modal/ModalCommonBuy";

 protected:
  /// `defaultPayCount` below 1 starts the dialog at 1; `onFinish` runs however the refill ends,
  /// unless this controller is gone by then. Its dialog goes with it.
  engine::Step SupplyProc(bool isAp, engine::Action<> onFinish, int defaultPayCount,
                          bool isEventTop);
  void OnDestroy() override;

 private:
  /// What a running refill holds still for the whole game: the header counters and the notice
  /// toasts.
  struct Hold;

  static engine::Step SendSupply(bool isAp, int count, engine::Shared<Hold> held);
  engine::Step ShortageProc(bool isAp, int shortageCount, int payCount);
  /// Ends the refill for the shop, on the scene manager's host.
  void PlayShopScene();
  engine::Step ToShopSceneProc();
  engine::Step CloseModal();
  void Finish();

  OptionalRef<GameObject> modalPrefab;
  FIELDS(ShopSupplyController, modalPrefab)

  engine::Ref<Modal::ModalCommonBuy> commonModalBuy;
  /// What runs when the refill ends.
  struct Option {
    engine::Action<> onFinish;
    void Set(engine::Action<> finish) { onFinish = std::move(finish); }
  } option;
  /// Shared with the steps of the refill, so that the last of them to end lets go of it when the
  /// refill could not finish.
  engine::Shared<Hold> hold;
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

}  // namespace TAVRO::Shop

namespace TAVRO::Shop {
class ShopTopUI;
class ShopHeaderViewController;

/// Runs `step` on the shop's persistent host: it outlives the view that started it and ends when
/// the shop closes.
engine::Coroutine StartOnShopHost(engine::Step step);
}  // namespace TAVRO::Shop

namespace TAVRO::Shop::Utility {
/// The tag under which the shop's pictures are asked for; the shop drops its queue on closing.
inline constexpr std::string_view kGeneralImageTag = "shop";
}  // namespace TAVRO::Shop::Utility

namespace TAVRO::SceneShop {

/// What a caller hands to the shop before opening it, and what the open shop collects.
struct SceneOption {
  /// The tab to open when neither a lineup nor an item type is asked for.
  Network::ShopType Type = Network::ShopType::Special;
  /// The item category to show; the item and exchange tabs set it back to 0 once shown.
  Network::ItemType ItemType = Network::ItemType::Invalid;
  /// The lineup to scroll to; the tab that shows it sets it back to -1.
  int LineupId = -1;
  /// Opened from a running story: the header offers the way back to it.
  bool IsFromAdv = false;
  /// The lineups whose cards came into view during this visit, reported when the shop closes.
  std::set<int> viewLineups;
  /// Runs once when the shop closes; a story waits on it.
  engine::Action<> OnFinish;
};

/// The shop app: a tab bar over the special, paid-currency, VIP, item and exchange tabs, under the
/// shop's header. Screens steer the open shop only through the static actions below.
class SceneShop : public SceneHome::AppSceneBase {
 public:
  static inline SceneOption option;
  /// Opened by a mission's jump: back goes to the mission board. Cleared on release.
  static inline bool IsFromMission = false;
  /// Opened from an event's top: the back button names the event app. Cleared on release.
  static inline bool IsFromEvent = false;
  using OnBillingShopScene = engine::Action<>;
  using OnVipShopScene = engine::Action<>;
  using OnUpdateImportantVisible = engine::Action<>;
  // Set while a shop is open.
  /// Switches it to the paid-currency tab.
  static inline OnBillingShopScene OnBillingByShopScene;
  /// Switches it to the VIP tab.
  static inline OnVipShopScene OnVipByShopScene;
  /// Shows or hides the legal notices' button after a purchase.
  static inline OnUpdateImportantVisible OnUpdateImportantVisibleByShopScene;

  // Each one is ignored while the shop is already the current scene, whose visit runs a finish
  // action left in `option` as it closes, and while another app is still opening, when that
  // action runs at once.
  static void PlayShopScene(Network::ShopType shopType, bool bFromAdv);
  /// At the items of that type; paid currency opens the paid-currency tab.
  static void PlayShopScene(Network::ItemType itemType);
  /// At the tab that holds that lineup, scrolled to its card.
  static void PlayShopScene(int lineupId);

  std::string LocalizeLabel() const override { return "HOME_APP_SHOP"; }
  SceneId SceneID() const override { return SceneId::SceneShop; }
  std::string BgmPath() const override { return "bgm003"; }
  engine::Step Prepare() override;
  engine::Step Intro() override;
  engine::Step Release() override;

  void OnReturnHome() { SetReturnHome(); }
  /// Back to the mission board after a mission's jump, back to the story the shop was opened over,
  /// else to the app below; also the back key.
  void SetReturnPrevApp() override;
  void OnBilling();
  void OnVip();
  void UpdateImportantButtonVisible();
  /// Refreshes the tab that is open.
  void UpdateView();
  bool IsApiFinished() const { return isApiFinished; }
  const engine::Ref<Shop::ShopTopUI>& TopUI() const { return topUI; }
  const engine::Ref<Shop::ShopHeaderViewController>& HeaderView() const { return headerView; }

  /// The tab that a visit opens at, from the option; may set its item type.
  static Network::ShopType ChooseEntryTab();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Open(bool refused);
  engine::Step CallApi();

  engine::OptionalRef<Shop::ShopTopUI> topUI;
  engine::OptionalRef<Shop::ShopHeaderViewController> headerView;
  engine::OptionalRef<Util::Sequence::SequenceManagerBase<SceneShop>> sequenceManager;
  FIELDS(SceneShop, topUI, headerView, sequenceManager)

  bool isApiFinished = false;
  int prevPhoneRederType = -1;
};

}  // namespace TAVRO::SceneShop

namespace TAVRO::Shop {
using SceneShop = ::TAVRO::SceneShop::SceneShop;
}  // namespace TAVRO::Shop

namespace TAVRO::Sale {

/// A sale that runs until a closing time, offered in the sale dialog: bought on the spot, left for
/// the shop, or closed. One offer runs at a time; a second waits for the first.
class TimeLimitSaleController {
 public:
  class Offer;

  static bool IsExecuting();
  /// Ends when the offer is done. `onShop` runs when the player goes to the shop from it;
  /// `bSetNotice` pauses the quick-launch bar's and notices' state and gives it back after (unless
  /// the player went to the shop); `bViewHideBar` offers the don't-show-again toggle of the home
  /// pop-up `popupId`.
  static engine::Step Execute(Shared<Network::Response::Sale::List> listSale,
                              bool isCallViewSaleApi, engine::Action<> onShop, bool bSetNotice,
                              bool bViewHideBar, int popupId);
};

/// The surprise offers that the server attaches to some replies, one after the other in the sale
/// dialog: each bought on the spot or declined after a confirmation.
class GuerillaSaleController {
 public:
  class Offer;

  static bool IsExecuting();
  /// Ends when the last offer is done; an empty list ends at once.
  static engine::Step Execute(
      Array<Shared<Network::Response::GuerillaSale::List>> listGuerillaSales);
  /// The same by sale ids, as the battle, quest and gacha results keep them.
  static engine::Step Execute(std::vector<int> saleIds);
};

}  // namespace TAVRO::Sale

namespace TAVRO::Shop::Vip {

/// The VIP course in a dialog over the current screen. `onShopAction` runs when the player goes
/// from it to the shop's VIP tab, `onDestroyedAction` once it has closed, however it closed.
void OpenVipModal(engine::Action<> onShopAction = nullptr,
                  engine::Action<> onDestroyedAction = nullptr);

}  // namespace TAVRO::Shop::Vip
