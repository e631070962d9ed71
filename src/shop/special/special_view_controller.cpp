/*
 * Shows the special tab: a banner strip above a grid of product cards, of which only those in view
 * exist. Init sorts the shops' lineups and gives each a Place, a hidden marker that holds its cell
 * in the grid. The lazy scroller calls ShowCard and HideCard as places enter and leave the view,
 * and cards are drawn from two pools, one for VIP products and one for the rest. FollowLayout
 * keeps the scroller's positions in step with the real layout. Purchases from a card or a banner
 * end in OnFinishedBuy, which refreshes the banners and the visible cards without rebuilding the
 * places.
 */
#include "shop/special/special_view_controller.h"

#include "data/service/user_manager.h"
#include "data/shop/shop_data_manager.h"
#include "engine/ui/layout/layout_controller.h"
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
  // Shops are sorted first so that the stable sort further down can fall back on their order. A
  // null shop sorts as 0 and is skipped in the loop.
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
      // The card gets the data manager's row rather than the one in the list; a lineup it does not
      // know, or one without a master row, is dropped.
      const auto data = Data::ShopDataManager::GetLineup(row->id);
      if (!data || !data->Data) continue;
      const auto master = data->MasterData();
      if (!master) continue;
      entries.push_back({data->Data, master->IsVipProduct() == isVipUser});
    }
  }
  // Products for the player's own status come first, then sort_no decides. For a player without
  // VIP, a VIP product numbered 1 and plain ones numbered 2 and 3 come out as 2, 3, 1. Full ties
  // keep the shop order.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    if (a.sameAsPlayer != b.sameAsPlayer) return a.sameAsPlayer;
    return a.lineup->sort_no < b.lineup->sort_no;
  });
  std::vector<Shared<Lineup>> ordered;
  for (const auto& entry : entries) {
    // Validity is asked of store products only; lineups traded for in-game items pass as they are.
    if (entry.lineup->IsProduct() && !entry.lineup->IsValidProduct()) continue;
    ordered.push_back(entry.lineup);
  }
  return ordered;
}

void SpecialViewController::Awake() {
  UIBase::Awake();
  if (scrollRect) lazyScroll = New<::UI::LazyScrollController>(scrollRect, 0, 0, true);
  if (itemBarLObj) cardPool = OrbisUtil::ObjectPool<UI::ProductUI>(itemBarLObj->gameObject());
  if (itemBarLVipObj)
    vipCardPool = OrbisUtil::ObjectPool<UI::ProductUI>(itemBarLVipObj->gameObject());
  // A shop that opens on another tab fills this list before it is first shown.
  GivePlacesToScroll();
  // NaN equals nothing, itself included, so the next FollowLayout is bound to see a change and set
  // the positions.
  laidOutFor = Vec2(NAN);
}

// Before Awake there is no scroller and this does nothing; Awake calls it again for places added
// earlier. The items are shared with the places, so positions that FollowLayout writes later need
// no second handover.
void SpecialViewController::GivePlacesToScroll() {
  if (!lazyScroll) return;
  Array<Shared<::UI::LazyScrollItem>> items;
  for (const Place& place : places) items.Add(place.item);
  lazyScroll->SetItem(std::move(items));
}

// The scroll view is switched off while the places are replaced and comes back only if it was on
// before. LayOutPlaces follows that, since it can rebuild the layout only while the content is
// active.
void SpecialViewController::Init(ShopRows list) {
  Clear();
  const Ref<GameObject> scroll = scrollRect ? scrollRect->gameObject() : nullptr;
  const bool wasActive = scroll && scroll->activeSelf();
  SetActive(scroll, false);
  UpdateBannerView();
  const auto& tables = ResponseCache::Tables();
  for (const auto& lineup : OrderedLineups(std::move(list))) {
    const auto master = tables.GetLineupMaster(lineup->id);
    // A lineup whose card template is not set gets no place, so it leaves no gap in the grid.
    if (master && (master->IsVipProduct() ? itemBarLVipObj : itemBarLObj)) AddPlace(lineup, master);
  }
  // New places start from current rows, so their cards need no extra update until _UpdateView
  // runs.
  refreshedSinceInit = false;
  GivePlacesToScroll();
  ResetBannerScrollPosition();
  ResetScrollPosition();
  if (wasActive) SetActive(scroll, true);
  LayOutPlaces();
  // Remembered so that _UpdateView can tell when the expiry has changed since the list was built.
  cachedVipExpiredTimeString = UserManager::GetVipExpiresDateTimeString();
}

// Each place is the grid's cell for its index, filled row by row; the places are bare rectangles,
// kept hidden, that the cards take the position of when they come into view.
void SpecialViewController::AddPlace(Shared<Lineup> lineup, Shared<MasterLineup> master) {
  // The callbacks below keep this index rather than a reference, because the vector may move its
  // elements as it grows.
  const size_t index = places.size();
  // A constraint count of 0 would otherwise divide by zero.
  const int columns = std::max(1, gridLayoutGroup->constraintCount);
  // With 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
  const int column = static_cast<int>(index) % columns, row = static_cast<int>(index) / columns;
  const Vec2 cell = gridLayoutGroup->cellSize, spacing = gridLayoutGroup->spacing;
  const auto& padding = gridLayoutGroup->padding;
  const Ref<GameObject> marker =
      GameObject::Create(fmt::format("Place_{}", lineup->id), CardPanel());
  marker->SetActive(false);
  const Ref<Transform> rect = marker->transform();
  rect->anchorMin = rect->anchorMax = Vec2(0, 1);
  rect->sizeDelta = cell;
  // Measured from the panel's top left corner to the cell's centre, with y negative going down.
  // For index 4 in 3 columns, cells of 100 by 50, spacing 10 and padding 5, x is 5 + 50 + 110 =
  // 165 and y is -(5 + 25 + 60) = -90.
  rect->anchoredPosition = {padding.left + cell.x / 2 + column * (cell.x + spacing.x),
                            -(padding.top + cell.y / 2 + row * (cell.y + spacing.y))};
  auto item = MakeShared<::UI::LazyScrollItem>();
  item->size = cell;
  item->onEnter = {this,
                   [this, index](Vec3) -> Ref<Component> { return ShowCard(places.at(index)); }};
  item->onExit = {this, [this, index](Ref<Component> cell) { HideCard(places.at(index), cell); }};
  places.push_back({std::move(lineup), std::move(master), rect, std::move(item)});
}

void SpecialViewController::LayOutPlaces() {
  const int columns = std::max(1, gridLayoutGroup->constraintCount);
  // Rounds up, so a part-filled row counts: 7 places in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(places.size()) + columns - 1) / columns;
  const auto& padding = gridLayoutGroup->padding;
  // Three rows of 50 with spacing 10 and padding 5 at both ends make 10 + 150 + 20 = 180. No rows
  // is a case of its own, as rows - 1 would take a spacing away.
  const float height = rows == 0
                           ? 0
                           : padding.top + padding.bottom + rows * gridLayoutGroup->cellSize.y +
                                 (rows - 1) * gridLayoutGroup->spacing.y;
  if (const auto element = CardPanel()->GetComponent<LayoutElement>())
    element->preferredHeight = height;
  CardPanel()->SetHeight(height);
  // Forgets the last measurement, as new places need positions even when the panel has not moved.
  laidOutFor = Vec2(NAN);
  if (scrollRect && scrollRect->content && scrollRect->content->gameObject()->activeInHierarchy())
    LayoutRebuilder::ForceRebuildLayoutImmediate(scrollRect->content);
  FollowLayout();
}

// How far the card panel's top lies from the content's top, negative when it is lower: 200 of
// banners above it give -200. The caller must have checked scrollRect and its content.
float SpecialViewController::CardsTop() const {
  const Ref<Transform> content = scrollRect->content;
  const Ref<Transform> cards = CardPanel();
  const Vec3 top = cards->TransformPoint(Vec3(0, cards->rect().max().y, 0));
  return content->InverseTransformPoint(top).y - content->rect().max().y;
}

// The recycler measures in the content's space, where the card panel moves with what stands above
// it (the banners come and go) and the content grows with the panel once laid out: the places are
// told again whenever either has changed.
void SpecialViewController::LateUpdate() {
  UIBase::LateUpdate();
  FollowLayout();
}

void SpecialViewController::FollowLayout() {
  if (!lazyScroll || !scrollRect || !scrollRect->content || places.empty()) return;
  const Vec2 now{CardsTop(), scrollRect->content->rect().height};
  // Runs every frame from LateUpdate, so an unchanged layout must end here cheaply.
  if (now == laidOutFor) return;
  laidOutFor = now;
  for (const Place& place : places) {
    const Vec2 centre = place.rect->anchoredPosition;
    // Turns the marker's centre into the top left corner in the content's space. With the panel at
    // -200, a centre of (165, -90) and a cell of 100 by 50, the result is (115, -265).
    place.item->pos = {centre.x - place.item->size.x / 2, now.x + centre.y + place.item->size.y / 2,
                       0};
  }
  // The places moved without any scrolling, so the scroller is told by hand to work out again what
  // is in view.
  lazyScroll->OnScrollValueChanged();
}

// Decided by the master row alone, so a card goes back to the pool it came from.
OrbisUtil::ObjectPool<UI::ProductUI>& SpecialViewController::PoolFor(const MasterLineup& master) {
  return master.IsVipProduct() ? vipCardPool : cardPool;
}

Ref<UI::ProductUI> SpecialViewController::ShowCard(const Place& place) {
  const Ref<UI::ProductUI> cardTemplate =
      place.master->IsVipProduct() ? itemBarLVipObj : itemBarLObj;
  const Ref<UI::ProductUI> card = PoolFor(*place.master).Get(CardPanel());
  const Ref<Transform> rect = card->transform();
  // A pooled card still has the position of its last place, so anchors and position are all set
  // anew.
  rect->anchorMin = place.rect->anchorMin;
  rect->anchorMax = place.rect->anchorMax;
  rect->anchoredPosition = place.rect->anchoredPosition;
  // Copied for the buy action, which may still need them after Clear has dropped the place.
  const Shared<Lineup> lineup = place.lineup;
  const Shared<MasterLineup> master = place.master;
  UI::FillProductCard(card, cardTemplate, lineup, master,
                      {this, [this, lineup, master] { Buy(lineup, master); }}, false, rectViewport);
  // The rows the list was built from may have been replaced since; the cards in view were
  // brought up to date then, and this one is now.
  if (refreshedSinceInit) card->UpdateInfo();
  return card;
}

void SpecialViewController::HideCard(const Place& place, Ref<Component> cell) {
  const Ref<UI::ProductUI> card = cell.As<UI::ProductUI>();
  if (!card) return;
  // The card does its own clean-up before the pool can hand it out again.
  card->ReturnPoolProc();
  PoolFor(*place.master).Return(card);
}

// Holds just the cards in view, in list order; places outside it have none. LineupIds, in
// contrast, covers all places.
std::vector<Ref<UI::ProductUI>> SpecialViewController::Cards() const {
  std::vector<Ref<UI::ProductUI>> cards;
  for (const Place& place : places) {
    const Ref<UI::ProductUI> card =
        place.item->bIn ? place.item->param.As<UI::ProductUI>() : nullptr;
    if (card) cards.push_back(card);
  }
  return cards;
}

std::vector<int> SpecialViewController::LineupIds() const {
  std::vector<int> ids;
  for (const Place& place : places) ids.push_back(place.master->lineup_id);
  return ids;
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
      // A banner goes once its lineup is missing from the list, bought up to its limit or past its
      // closing time. Every update filters again, so a purchase can remove the banner it began
      // from.
      if (!lineup || lineup->IsLimitedBuyCount() || lineup->IsCloseTimeOver()) continue;
      kept.push_back(banner);
    }
  }
  if (!bannerView) return;
  // A banner's purchase ends in OnFinishedBuy, which puts back the toast setting that a purchase
  // took at its start: without this, one begun from a banner would put back a setting never read
  // and could leave the toasts off.
  bannerView->OnBuyStart = {this, [this] { noticeToast.Pause(); }};
  bannerView->Init(kept, {this, &SpecialViewController::OnFinishedBuy});
}

void SpecialViewController::UpdateView() {
  // Runs on the shop's coroutine manager, not on this component, so the step can outlive the view;
  // that is why it holds `self` and tests it after waiting.
  CoroutineManager::Instance()->StartCoroutine(_UpdateView());
}

Step SpecialViewController::_UpdateView() {
  const Ref<SpecialViewController> self = this;
  const std::string expiry = UserManager::GetVipExpiresDateTimeString();
  // True once the expiry differs from the remembered one and has passed. The products are then set
  // up again before any card is redrawn, as VIP status affects what is offered.
  if (!cachedVipExpiredTimeString.empty() && cachedVipExpiredTimeString != expiry &&
      UserManager::IsOverVipExpiredDateTime()) {
    PurchaseInitializer::InitPurhcase(std::nullopt, true, false);
    co_await While([] { return PurchaseInitializer::IsInitializing(); });
    if (!self) co_return;
    cachedVipExpiredTimeString = expiry;
  }
  UpdateBannerView();
  // Cards out of view cannot be updated now; the flag makes ShowCard do it when they enter.
  refreshedSinceInit = true;
  for (const auto& card : Cards()) card->UpdateInfo();
}

void SpecialViewController::Clear() {
  // The scroller lets go of the items first, so it cannot call back into a place that is being
  // removed. Cards still in view then return to their pools, and the markers go last.
  if (lazyScroll) lazyScroll->SetItem({});
  for (const Place& place : places) {
    if (place.item->bIn) HideCard(place, place.item->param);
    if (place.rect) Destroy(place.rect->gameObject());
  }
  places.clear();
}

void SpecialViewController::ResetScrollPosition() {
  // In normalized scrolling 1 is the top and 0 the bottom.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void SpecialViewController::ResetBannerScrollPosition() {
  if (bannerView) bannerView->ResetPosition();
}

void SpecialViewController::SelectLineupPosition(int lineupId) {
  StartCoroutine(_SelectLineupPosition(lineupId));
}

// Returns the place's marker, not a card, so a lineup that is out of view can be found as well.
Ref<Transform> SpecialViewController::GetUIRectTrasnform(int lineupId) const {
  for (const Place& place : places)
    if (place.master->lineup_id == lineupId) return place.rect;
  return nullptr;
}

Step SpecialViewController::_SelectLineupPosition(int lineupId) {
  co_await NextFrame();
  const Ref<Transform> card = GetUIRectTrasnform(lineupId);
  // A lineup that is not on this tab sends the list to its top.
  if (!card) {
    ResetScrollPosition();
    co_return;
  }
  // GetLineupPosY yields the bottom edge, so the height goes along for the top edge to be found.
  UI::ScrollToTopEdge(scrollRect, GetLineupPosY(card), UI::HeightOf(card));
}

float SpecialViewController::GetLineupPosY(const Ref<Transform>& card) const {
  return scrollRect && scrollRect->content ? UI::BottomEdgeIn(scrollRect->content, card) : 0;
}

void SpecialViewController::Buy(Shared<Lineup> lineup, Shared<MasterLineup> lineupMaster) {
  noticeToast.Pause();
  // The sale may have closed while the card was on screen. Nothing is bought then: once the dialog
  // is done, the list is fetched anew and the toast setting is put back there.
  if (lineup->IsCloseTimeOver()) {
    UI::OpenLimitOverDialog({this, [this] { StartCoroutine(UpdateByShopGetList()); }},
                            UI::LimitOverBackground::Inert);
    return;
  }
  const Action<> finished{this, &SpecialViewController::OnFinishedBuy};
  // Store products go through the platform's purchase with its checks; the rest are traded, sets
  // through a dialog of their own. All three report to the same finished action.
  if (lineup->IsProduct()) {
    // A cancelled or failed check ends here: the toasts stay off until a later purchase ends.
    ShopBuyController::BuyWithChecks(*lineup, lineupMaster, finished, nullptr);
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

void SpecialViewController::OnFinishedBuy() {
  UpdateView();
  // Does not wait for the refresh, which UpdateView has merely started.
  noticeToast.Restore();
}

Step SpecialViewController::UpdateByShopGetList() {
  // The fetch must finish first, as the banners and cards are refreshed from the rows it brings.
  co_await ApiManager::ShopGetList(nullptr, true, true);
  UpdateView();
  noticeToast.Restore();
}

// The tab opens at its top each time it is shown; banner updates run only while it is enabled.
void SpecialViewController::OnEnable() {
  ResetScrollPosition();
  ResetBannerScrollPosition();
  if (bannerView) bannerView->EnableBannerScrollUpdate(true);
}

void SpecialViewController::OnDisable() {
  if (bannerView) bannerView->EnableBannerScrollUpdate(false);
}

void SpecialViewController::OnDestroy() {
  // The scroller goes before the pools, because its exit callback hands cards back to them.
  if (lazyScroll) lazyScroll->Dispose();
  cardPool.Dispose();
  vipCardPool.Dispose();
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Shop
