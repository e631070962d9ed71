/*
 * Sorts the lineups of several shops into category groups and builds a heading and a card list for
 * each. Init fills categoryGroupItems in display order, and the refresh, scroll and lookup methods
 * all walk that vector. The lists call back into the controller, which then refreshes the groups
 * and restores the scroll position. Scrolling to a card or heading runs as a coroutine that starts
 * work one frame later.
 */
#include "shop/item/item_view_controller.h"

#include <fmt/format.h>

#include "content/localize/localize_manager.h"
#include "net/response_cache.h"
#include "shop/ui/category_ui.h"
#include "shop/ui/item_view_ui.h"
#include "shop/ui/product_list.h"

namespace TAVRO::Shop {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;
using Lineup = Network::Response::Shop::List::Lineup;

// The fixed cases of the item view take ranks 0 to 4, so a default key of 1 lands at 5.
constexpr int kItemRankOffset = 4;
constexpr int kExchangeRankOffset = 5;

std::string TitleOf(int key) {
  if (key == ItemViewController::kCollectionKey)
    return LocalizeManager::Get("SHOP_ITEM_CATEGORY_COSTUME");
  if (key == ItemViewController::kPickupKey)
    return LocalizeManager::Get("SHOP_ITEM_CATEGORY_PICKUP");
  // Pads the key to two digits: 7 asks for SHOP_ITEM_CATEGORY_07, 12 for SHOP_ITEM_CATEGORY_12.
  return LocalizeManager::Get(fmt::format("SHOP_ITEM_CATEGORY_{:02}", key));
}

/// A lineup appears once in a group, in the order it was added.
void AddOnce(std::vector<Shared<Lineup>>& group, const Shared<Lineup>& lineup) {
  // Compares the handles, not the lineup ids.
  if (std::ranges::find(group, lineup) == group.end()) group.push_back(lineup);
}

}  // namespace

COMPONENT(ItemViewController)

int ItemViewController::CompareToItemView(int key) {
  // Lower ranks come first. The collection group's 1004 puts it behind default keys below 1000,
  // while a default key of 12 ties with CardFragment at 16 and keeps its creation order.
  switch (key) {
    case kPickupKey:
      return 0;
    case ToInt(ItemType::CardStory):
      return 1;
    case ToInt(ItemType::CardFragment):
      return 16;
    case kCollectionKey:
      return 1004;
    case ToInt(ItemType::Gacha):
      return 2;
    case ToInt(ItemType::Cheering):
      return 3;
    case ToInt(ItemType::Meeting):
      return 4;
    default:
      return key + kItemRankOffset;
  }
}

// Here CardFragment moves to the front and CardStory back to 16, behind default keys up to 10.
int ItemViewController::CompareToExchangeView(int key) {
  switch (key) {
    case kPickupKey:
      return 0;
    case ToInt(ItemType::CardStory):
      return 16;
    case ToInt(ItemType::CardFragment):
      return 1;
    case kCollectionKey:
      return 2;
    case ToInt(ItemType::Gacha):
      return 3;
    case ToInt(ItemType::Cheering):
      return 4;
    case ToInt(ItemType::Meeting):
      return 5;
    default:
      return key + kExchangeRankOffset;
  }
}

void ItemViewController::Start() {
  saveScrollPosition = scrollRect ? scrollRect->verticalNormalizedPosition() : 1;
}

void ItemViewController::Init(ShopRows list, bool isExchangeView) {
  Clear();
  // Null shops must go before the sort, whose projection dereferences each entry.
  std::erase(list, nullptr);
  std::ranges::stable_sort(list, {}, [](const auto& shop) { return shop->sort_no; });
  const auto& tables = Network::ResponseCache::Tables();
  // Groups in the order they were first made; the stable sort by rank keeps that among equals.
  std::vector<std::pair<int, std::vector<Shared<Lineup>>>> groups;
  // The returned reference points into the vector and can dangle once another group is added, so
  // use it at once, as the calls below do.
  const auto groupOf = [&groups](int key) -> std::vector<Shared<Lineup>>& {
    for (auto& [existing, lineups] : groups)
      if (existing == key) return lineups;
    return groups.emplace_back(key, std::vector<Shared<Lineup>>()).second;
  };
  for (const auto& shop : list) {
    std::vector<Shared<Lineup>> lineups;
    for (const auto& lineup : shop->lineup)
      if (lineup && (!lineup->IsProduct() || lineup->IsValidProduct())) lineups.push_back(lineup);
    // Sorting happens within one shop, so a group runs shop by shop: lineups 5 and 9 of the first
    // shop come before lineup 1 of the second.
    std::ranges::stable_sort(lineups, {}, &Lineup::sort_no);
    for (const auto& lineup : lineups) {
      if (!lineup->IsDisplay()) continue;
      const auto master = tables.GetLineupMaster(lineup->id);
      // Both the pickup flag and the group key come from the master, so a lineup without one can't
      // be placed.
      if (!master) continue;
      // A pickup lineup goes into the pickup group as well as its own category, so it can have two
      // cards.
      if (master->IsPickup()) AddOnce(groupOf(kPickupKey), lineup);
      AddOnce(groupOf(master->IsCollectionReward() ? kCollectionKey
                                                   : ToInt(master->GetLineupItemType())),
              lineup);
    }
  }
  const auto rank = isExchangeView ? &CompareToExchangeView : &CompareToItemView;
  std::ranges::stable_sort(groups, {}, [rank](const auto& group) { return rank(group.first); });

  for (const auto& [key, lineups] : groups) {
    if (lineups.empty() || !titleSubObj || !itemViewObj) continue;
    const Ref<UI::CategoryUI> title =
        Instantiate(Ref<UI::CategoryUI>(titleSubObj), titleSubObj->transform()->parent());
    const Ref<UI::ItemViewUI> view =
        Instantiate(Ref<UI::ItemViewUI>(itemViewObj), itemViewObj->transform()->parent());
    if (!title || !view) continue;
    title->Init(TitleOf(key));
    title->gameObject()->SetActive(true);
    title->gameObject()->name = fmt::format("Category{}", key);
    view->categoryUI = title;
    view->gameObject()->name = fmt::format("Group{}", key);
    view->gameObject()->SetActive(true);
    view->Init(lineups, {this, &ItemViewController::OnListFinished}, true, true, rectViewport,
               {this, &ItemViewController::OnListUpdated});
    categoryGroupItems.emplace_back(key, CategoryGroupItem{title, view});
  }
  ResetScrollPosition();
}

// Reads the position before the refresh, since hiding groups can change the content's height and
// move the view.
void ItemViewController::OnListFinished() {
  if (scrollRect) saveScrollPosition = scrollRect->verticalNormalizedPosition();
  OnExchangeFinished();
}

// Refreshes every group, not just the one that reported, because the same lineup may also have a
// card in another.
void ItemViewController::OnListUpdated() {
  for (const auto& [key, group] : categoryGroupItems) {
    if (!group.list) continue;
    group.list->UpdateView();
    group.list->CheckCategoryEmpty();
  }
}

// Init calls this first, so building again replaces the old headings and lists instead of adding
// to them.
void ItemViewController::Clear() {
  for (const auto& [key, group] : categoryGroupItems) {
    if (group.list) group.list->Clear();
    if (group.title) Destroy(group.title->gameObject());
    if (group.list) Destroy(group.list->gameObject());
  }
  categoryGroupItems.clear();
}

void ItemViewController::UpdateView() {
  for (const auto& [key, group] : categoryGroupItems) {
    if (!group.list) continue;
    const auto& cards = group.list->ProductUIs();
    const bool anyShown =
        std::ranges::any_of(cards, [](const auto& card) { return card && card->IsDisplay(); });
    if (anyShown) {
      group.list->UpdateView();
    } else {
      // Heading and list are hidden together but stay in categoryGroupItems; nothing in this
      // method shows them again.
      SetActive(group.title, false);
      group.list->gameObject()->SetActive(false);
    }
  }
}

bool ItemViewController::IsPickupNew() const {
  const Ref<UI::ItemViewUI> list = ListOf(kPickupKey);
  // No list means that no pickup lineup passed the filters in Init, so there is nothing new to
  // report.
  if (!list) return false;
  const auto& cards = list->ProductUIs();
  if (!std::ranges::any_of(cards, [](const auto& card) { return card && card->IsDisplay(); }))
    return false;
  return std::ranges::any_of(cards, [](const auto& card) {
    return card && card->LineupMaster() && card->LineupMaster()->IsPickup() && card->IsNew();
  });
}

void ItemViewController::ResetScrollPosition() {
  // A normalized position of 1 is the top of the content, 0 the bottom.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void ItemViewController::SelectLineupPosition(int lineupId) {
  StartCoroutine(_SelectLineupPosition(lineupId));
}

void ItemViewController::SelectCategoryPosition(int itemType) {
  StartCoroutine(_SelectCategoryPosition(itemType));
}

Step ItemViewController::_SelectCategoryPosition(int itemType) {
  // Waits a frame so that groups just created can be laid out before their edges are measured.
  co_await NextFrame();
  for (const auto& [key, group] : categoryGroupItems) {
    if (key != itemType || !group.title) continue;
    const Ref<Transform> title = group.title->transform();
    UI::ScrollToTopEdge(scrollRect, CalcCategoryPosY(title), UI::HeightOf(title));
    co_return;
  }
  ResetScrollPosition();
}

Step ItemViewController::_SelectLineupPosition(int lineupId) {
  co_await NextFrame();
  // Groups are searched in display order, so a lineup with two cards is scrolled to in whichever
  // group comes first.
  for (const auto& [key, group] : categoryGroupItems) {
    const Ref<Transform> card = group.list ? group.list->GetUIRectTrasnform(lineupId) : nullptr;
    if (!card) continue;
    const Ref<Transform> list = group.list->transform();
    // Example with y falling downwards: a list from -100 to -500 and a card from -50 to -130
    // within it give -630; adding the heights 400 and 80 yields -150, the card's top edge in the
    // content.
    UI::ScrollToTopEdge(scrollRect, CalcLineupPosY(list, card),
                        UI::HeightOf(list) + UI::HeightOf(card));
    co_return;
  }
  ResetScrollPosition();
}

float ItemViewController::CalcCategoryPosY(const Ref<Transform>& rect) const {
  // Falls back to 0 when there is no scroll view or content to measure against.
  return scrollRect && scrollRect->content ? UI::BottomEdgeIn(scrollRect->content, rect) : 0;
}

// The list's bottom edge in the content plus the card's bottom edge in the list, both measured
// from the top: the card's own top edge is this plus the heights of both.
float ItemViewController::CalcLineupPosY(const Ref<Transform>& group,
                                         const Ref<Transform>& card) const {
  return CalcCategoryPosY(group) + UI::BottomEdgeIn(group, card);
}

void ItemViewController::OnExchangeFinished() {
  UpdateView();
  // Must follow UpdateView, so that the saved fraction applies after groups have been hidden.
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(saveScrollPosition);
}

std::vector<int> ItemViewController::GroupKeys() const {
  std::vector<int> keys;
  for (const auto& [key, group] : categoryGroupItems) keys.push_back(key);
  return keys;
}

Ref<UI::ItemViewUI> ItemViewController::ListOf(int key) const {
  for (const auto& [existing, group] : categoryGroupItems)
    if (existing == key) return group.list;
  // Null tells callers that the key has no group.
  return nullptr;
}

}  // namespace TAVRO::Shop
