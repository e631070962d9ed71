#include "shop/special/special_view_controller.h"

#include "data/service/user_manager.h"
#include "data/shop/shop_data_manager.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/coroutine_manager.h"
#include "shop/modal/manager.h"
#include "shop/purchase_initializer.h"
#include "shop/top/banner_view_controller.h"
#include "shop/top/shop_list_cache.h"
#include "shop/trade/shop_trade_controller.h"

namespace TAVRO::Shop {
namespace {

using Data::UserManager;
using Network::ResponseCache;

}  // namespace

COMPONENT(SpecialViewController)

std::vector<Shared<SpecialViewController::Lineup>> SpecialViewController::OrderedLineups(
    ShopRows list) {
  std::ranges::stable_sort(list, {}, [](const auto& shop) { return shop ? shop->sort_no : 0; });
  const bool isVipUser = UserManager::IsVipUser();
  struct Entry {
    Shared<Lineup> lineup;
    bool sameAsPlayer;
  };
  std::vector<Entry> entries;
  for (const auto& shop : list) {
    if (!shop) continue;
    for (const auto& row : shop->lineup) {
      if (!row) continue;
      const auto data = Data::ShopDataManager::GetLineup(row->id);
      if (!data || !data->Data) continue;
      const auto master = data->MasterData();
      if (!master) continue;
      entries.push_back({data->Data, master->IsVipProduct() == isVipUser});
    }
  }
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    if (a.sameAsPlayer != b.sameAsPlayer) return a.sameAsPlayer;
    return a.lineup->sort_no < b.lineup->sort_no;
  });
  std::vector<Shared<Lineup>> ordered;
  for (const auto& entry : entries) {
    if (entry.lineup->IsProduct() && !entry.lineup->IsValidProduct()) continue;
    ordered.push_back(entry.lineup);
  }
  return ordered;
}

void SpecialViewController::Init(ShopRows list) {
  Clear();
  const Ref<GameObject> scroll = scrollRect ? scrollRect->gameObject() : nullptr;
  const bool wasActive = scroll && scroll->activeSelf();
  SetActive(scroll, false);
  UpdateBannerView();
  const auto& tables = ResponseCache::Tables();
  for (const auto& lineup : OrderedLineups(std::move(list))) {
    const auto master = tables.GetLineupMaster(lineup->id);
    if (!master) continue;
    const Ref<UI::ProductUI> cardTemplate = master->IsVipProduct() ? itemBarLVipObj : itemBarLObj;
    const Ref<UI::ProductUI> card = UI::AddProductCard(
        cardTemplate, lineup, master, {this, [this, lineup, master] { Buy(lineup, master); }},
        false, rectViewport);
    if (card) uiList.push_back(card);
  }
  ResetBannerScrollPosition();
  ResetScrollPosition();
  if (wasActive) SetActive(scroll, true);
  cachedVipExpiredTimeString = UserManager::GetVipExpiresDateTimeString();
}

void SpecialViewController::UpdateBannerView() {
  std::vector<Shared<Network::Response::Shop::Banner>> kept;
  const auto list = CachedShopList();
  if (list && list->shop) {
    for (const auto& banner : list->shop->banner) {
      if (!banner) continue;
      const auto master = ResponseCache::GetMasterBanner(banner->banner_id);
      if (!master) continue;
      const auto lineup = list->GetLineup(master->lineup_id, false);
      if (!lineup || lineup->IsLimitedBuyCount() || lineup->IsCloseTimeOver()) continue;
      kept.push_back(banner);
    }
  }
  if (!bannerView) return;
  bannerView->OnBuyStart = {this, [this] { noticeToast.Pause(); }};
  bannerView->OnBuyAbandoned = {this, &SpecialViewController::RestoreNoticeToast};
  bannerView->Init(kept, {this, &SpecialViewController::OnFinishedBuy});
}

void SpecialViewController::UpdateView() {
  CoroutineManager::Instance()->StartCoroutine(_UpdateView());
}

Step SpecialViewController::_UpdateView() {
  const Ref<SpecialViewController> self = this;
  const std::string expiry = UserManager::GetVipExpiresDateTimeString();
  if (!cachedVipExpiredTimeString.empty() && cachedVipExpiredTimeString != expiry &&
      UserManager::IsOverVipExpiredDateTime()) {
    PurchaseInitializer::InitPurhcase(std::nullopt, true, false);
    co_await While([] { return PurchaseInitializer::IsInitializing(); });
    if (!self) co_return;
    cachedVipExpiredTimeString = expiry;
  }
  UpdateBannerView();
  for (const auto& card : uiList)
    if (card) card->UpdateInfo();
}

void SpecialViewController::Clear() {
  for (const auto& card : uiList)
    if (card) card->DestroyCard();
  uiList.clear();
}

void SpecialViewController::ResetScrollPosition() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void SpecialViewController::ResetBannerScrollPosition() {
  if (bannerView) bannerView->ResetPosition();
}

void SpecialViewController::SelectLineupPosition(int lineupId) {
  StartCoroutine(_SelectLineupPosition(lineupId));
}

Ref<Transform> SpecialViewController::GetUIRectTrasnform(int lineupId) const {
  for (const auto& card : uiList)
    if (card && card->LineupId() == lineupId) return card->RectTransformSelf();
  return nullptr;
}

Step SpecialViewController::_SelectLineupPosition(int lineupId) {
  co_await NextFrame();
  const Ref<Transform> card = GetUIRectTrasnform(lineupId);
  if (!card) {
    ResetScrollPosition();
    co_return;
  }
  UI::ScrollToTopEdge(scrollRect, GetLineupPosY(card), UI::HeightOf(card));
}

float SpecialViewController::GetLineupPosY(const Ref<Transform>& card) const {
  return scrollRect && scrollRect->content ? UI::BottomEdgeIn(scrollRect->content, card) : 0;
}

void SpecialViewController::Buy(Shared<Lineup> lineup, Shared<MasterLineup> lineupMaster) {
  noticeToast.Pause();
  if (lineup->IsCloseTimeOver()) {
    UI::OpenLimitOverDialog({this, [this] { StartCoroutine(UpdateByShopGetList()); }});
    return;
  }
  const Action<> finished{this, &SpecialViewController::OnFinishedBuy};
  if (lineup->IsProduct()) {
    ShopBuyController::BuyWithChecks(*lineup, lineupMaster, finished,
                                     {this, &SpecialViewController::RestoreNoticeToast});
    return;
  }
  if (lineup->IsSet()) {
    ShopTradeController::TradeSet(Modal::Manager::GetModalBuySet(), lineupMaster, finished, true,
                                  true, nullptr);
  } else {
    ShopTradeController::Trade(Modal::Manager::GetModalBuy(), lineupMaster, finished, true, true,
                               nullptr);
  }
}

void SpecialViewController::RestoreNoticeToast() { noticeToast.Restore(); }

void SpecialViewController::OnFinishedBuy() {
  UpdateView();
  noticeToast.Restore();
}

Step SpecialViewController::UpdateByShopGetList() {
  co_await ApiManager::ShopGetList(nullptr, true, true);
  UpdateView();
  noticeToast.Restore();
}

void SpecialViewController::OnEnable() {
  ResetScrollPosition();
  ResetBannerScrollPosition();
  if (bannerView) bannerView->EnableBannerScrollUpdate(true);
}

void SpecialViewController::OnDisable() {
  if (bannerView) bannerView->EnableBannerScrollUpdate(false);
}

}  // namespace TAVRO::Shop
