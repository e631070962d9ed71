/*
 * Fills the banner carousel and turns a tap on a banner into a purchase, a trade or a jump to the
 * VIP screen. Init resolves the banners it is given to their master rows, sorts them, builds one
 * item and one page icon for each, then asks for a scroll reset that runs over the following
 * frames. A tap goes from the banner item through its click action to Buy, which picks the flow by
 * lineup. The action given to Init is held until a flow reports its end through OnFinishedBuy.
 */
#include "shop/top/banner_view_controller.h"

#include "content/images/general_image_manager.h"
#include "core/scene/scene_manager.h"
#include "net/response_cache.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/entry.h"
#include "shop/modal/manager.h"
#include "shop/top/shop_list_cache.h"
#include "shop/trade/shop_trade_controller.h"
#include "shop/ui/center_on_child.h"
#include "shop/ui/infinite_scroll.h"
#include "shop/ui/page_view_controller.h"

namespace TAVRO::Shop {
namespace {

using Network::ResponseCache;
using ::OrbisUtil::GeneralImageManager;

/// The snapper's speed while the carousel jumps back to its start: there at once.
constexpr float kResetSpeed = 10000;

}  // namespace

COMPONENT(UI::BannerUI)
COMPONENT(BannerViewController)

namespace UI {

void BannerUI::Awake() { SetButtonListener(button, {this, &BannerUI::OnClick}); }

// A null banner leaves the item as it was, with its earlier picture, row and click action.
void BannerUI::Init(Shared<Network::Response::MasterBanner::List> banner, Action<int> click) {
  if (!banner) return;
  bannerMaster = std::move(banner);
  onClick = std::move(click);
  GeneralImageManager::Load(bannerMaster->BannerImagePath(), rawImage,
                            GeneralImageManager::LoadType::LoadOrDownload, "", true);
}

void BannerUI::OnClick() {
  if (bannerMaster && onClick) onClick(bannerMaster->lineup_id);
}

}  // namespace UI

void BannerViewController::Init(const std::vector<Shared<Network::Response::Shop::Banner>>& banners,
                                Action<> finishedBuy) {
  // Banners without a master row drop out here, so the items and page icons follow this list and
  // its indices, not those of the argument.
  std::vector<Shared<Network::Response::MasterBanner::List>> kept;
  for (const auto& banner : banners) {
    if (!banner) continue;
    if (auto master = ResponseCache::GetMasterBanner(banner->banner_id))
      kept.push_back(std::move(master));
  }
  // Stable, so banners that share a sort_no keep the order they came in: 3, 1, 1 becomes 1, 1, 3
  // with the two 1s still in their given order.
  std::ranges::stable_sort(kept, {}, [](const auto& row) { return row->sort_no; });
  if (kept.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  const bool single = kept.size() == 1;
  // One banner stays put; with more the carousel turns. Both cases show the view and set the
  // dragging either way: the view is rebuilt on every refresh, and a view hidden while it had no
  // banner, or held still while it had one, would otherwise stay so once banners came back.
  if (scrollRect) scrollRect->SetEnabled(!single);
  if (centerOnChild) centerOnChild->SetEnabled(!single);
  gameObject()->SetActive(true);
  if (infiniteScroll) {
    infiniteScroll->Clear();
    infiniteScroll->SetItemCount(static_cast<int>(banners.size()));
    bannerUIs.clear();
    if (pageView) pageView->Clear();
    for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
      const Ref<GameObject> item = infiniteScroll->AddItem(i);
      const Ref<UI::BannerUI> banner = item ? item->GetComponent<UI::BannerUI>() : nullptr;
      if (banner) {
        banner->Init(kept[i], {this, &BannerViewController::Buy});
        bannerUIs.push_back(banner);
      }
      if (pageView) pageView->AddIcon();
    }
  }
  if (pageView) pageView->SetPage(0);
  if (centerOnChild && pageView)
    centerOnChild->OnCenterIndex = {pageView.get(), &PageViewController::SetPage};
  ResetPosition();
  onFinishedBuy = std::move(finishedBuy);
}

void BannerViewController::ResetPosition() {
  // A second run started midway would read kResetSpeed as the normal speed and put that back at
  // its end, leaving the snapper fast for good.
  if (isResetting) return;
  isResetting = true;
  ::OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(ResetPositionProc());
}

Step BannerViewController::ResetPositionProc() {
  const Ref<BannerViewController> self = this;
  co_await NextFrame();
  // The coroutine runs on the scene manager, so the view may be gone after either wait; members
  // are touched only once this check has passed.
  if (!self) co_return;
  const float speed = centerOnChild ? centerOnChild->speed : 0;
  if (centerOnChild) {
    centerOnChild->speed = kResetSpeed;
    centerOnChild->ResetTargetPosition();
  }
  if (infiniteScroll) infiniteScroll->ResetPosition();
  if (pageView) pageView->SetPage(0);
  // The raised speed has to last for a frame so that the snapper can make its jump before the
  // normal speed returns.
  co_await NextFrame();
  if (!self) co_return;
  if (centerOnChild) centerOnChild->speed = speed;
  isResetting = false;
}

void BannerViewController::EnableBannerScrollUpdate(bool enable) {
  if (infiniteScroll) infiniteScroll->SetEnabled(enable);
}

void BannerViewController::Buy(int lineupId) {
  if (OnBuyStart) OnBuyStart();
  const auto list = CachedShopList();
  const auto lineup = list ? list->GetLineup(lineupId, false) : nullptr;
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  // A lineup that was found also proves that the list is not null, which the VIP test below relies
  // on.
  if (!lineup || !master) {
    OnFinishedBuy();
    return;
  }
  const Action<> finished{this, &BannerViewController::OnFinishedBuy};
  // Tested before the product and trade branches, so a player who is already VIP is sent to the
  // VIP screen for a subscription lineup and no purchase starts.
  if (list->IsVip() && master->subscription_type != 0) {
    if (SceneShop::OnVipByShopScene) SceneShop::OnVipByShopScene();
    OnFinishedBuy();
    return;
  }
  if (lineup->IsProduct()) {
    // A cancelled or failed check ends the flow without the finish action.
    ShopBuyController::BuyWithChecks(*lineup, master, finished, nullptr);
    return;
  }
  if (lineup->IsSet()) {
    ShopTradeController::TradeSet(Modal::Manager::GetModalBuySet(), master, finished, true, true,
                                  nullptr);
  } else {
    ShopTradeController::Trade(Modal::Manager::GetModalBuy(), master, finished, true, true,
                               nullptr);
  }
}

void BannerViewController::OnFinishedBuy() {
  if (onFinishedBuy) onFinishedBuy();
}

}  // namespace TAVRO::Shop
