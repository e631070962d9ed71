/*
 * Builds and runs the gift shop dialog. GroupLineups turns the cached shop list and master tables
 * into ordered groups, and LineItems makes a heading and a product view for each, one group per
 * frame, then places the list at the group asked for. Purchases come back through AfterPurchase,
 * which refreshes the views in itemViews and the currency count before telling the owner through
 * onBuy. Closing only calls closeAction; nothing here runs Out by itself. Initialize puts OnClose
 * on the back button stack and OnDisable takes it off.
 */
#include "touch/ui/item_menu/shop/shop_modal_menu.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/ui/category_ui.h"
#include "shop/ui/item_view_ui.h"
#include "touch/system/touch_system.h"
#include "touch/ui/item_menu/shop/shop_button_menu.h"

namespace TAVRO::SceneTouch::UI::ItemMenu::Shop {
namespace {

using Localize::LocalizeManager;
using Network::ReactionItemType;
using TAVRO::Shop::UI::CategoryUI;
using TAVRO::Shop::UI::ItemViewUI;

constexpr int kUILayer = 5;

/// Event items join the kind they share with the everyday ones.
int GroupOfType(int type) {
  // Indexed by type - 1: type 5 reads kGroups[4] and joins group 2. A type outside 1 to 6 keeps
  // its own number; 7, say, has no entry in HeaderOf, so LineItems leaves that group out.
  constexpr int kGroups[] = {1, 2, 3, 1, 2, 3};
  return type >= 1 && type <= 6 ? kGroups[type - 1] : type;
}

/// Featured first, then treats, remedies and gifts; anything else after the gifts.
int RankOf(int group) {
  if (group == ShopModalMenu::Pickup) return 0;
  return group >= 1 && group <= 3 ? group : 3;
}

// key is looked up in the localized texts for the heading; tag names the group and is what
// LineItems compares with firstCategoryName.
struct Header {
  std::string_view key;
  std::string_view tag;
};
// The first three tags equal those of the item strip's tabs, so a tab's tag can pick the group to
// open at; they must change together.
std::optional<Header> HeaderOf(int group) {
  switch (group) {
    case 1:
      return Header{"SKINSHIP_REACTION_ITEM_FOOD", "Item_Menu_Food"};
    case 2:
      return Header{"SKINSHIP_REACTION_ITEM_CURE", "Item_Menu_Cure"};
    case 3:
      return Header{"SKINSHIP_REACTION_ITEM_PRESENT", "Item_Menu_Present"};
    case ShopModalMenu::Pickup:
      return Header{"SKINSHIP_REACTION_ITEM_PICKUP", "Item_Menu_Pickup"};
    default:
      return std::nullopt;
  }
}

// Both effects are set on each call, so a card whose item has no matching preference, or no master
// data, ends with both off.
void SetSparkle(const Ref<TAVRO::Shop::UI::ProductUI>& card) {
  const auto& preferences = TouchSystem::GetGetItemPreferenceFromItemCode();
  const auto item = card->ItemData();
  const auto master = item ? item->MasterData() : nullptr;
  const auto found = master ? preferences.find(master->item_code) : preferences.end();
  card->EnableParticleL(found != preferences.end() && found->second == ItemPreference::LOVE);
  card->EnableParticleS(found != preferences.end() && found->second == ItemPreference::LIKE);
}

}  // namespace

COMPONENT(ShopModalMenu)

void ShopModalMenu::Awake() {
  UIBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  SetCanvasCamera();
  SetActive(baseImage, false);
  SetActive(shadowImage, false);
  EnableBlackFade(false);
  if (textTitle) SetText(textTitle, LocalizeManager::Get("SKINSHIP_ITEMSHOP_TITLE"));
  if (haveWealthTitleText)
    SetText(haveWealthTitleText, LocalizeManager::Get("SKINSHIP_ITEMSHOP_HAVE_NOCTA_COUNT"));
  UpdateNoctaCardNum();
}

void ShopModalMenu::SetCanvasCamera() {
  if (!canvas) return;
  using OrbisUtil::Scene::SceneManager;
  Ref<Camera> camera = SceneManager::GetCurrentCamera(gameObject()->layer);
  if (!camera) camera = SceneManager::GetCurrentCamera(kUILayer);
  if (camera) canvas->worldCamera = camera;
}

void ShopModalMenu::UpdateNoctaCardNum() {
  if (haveWealthText)
    SetText(haveWealthText, Format("{0:#,0}", Data::ItemDataManager::TotalCountByItemType(
                                                  Network::ItemType::NoctaCard)));
}

void ShopModalMenu::Initialize(Action<> close) {
  closeAction = std::move(close);
  // Registered as object and member function, not as a lambda, so that OnDisable can build an
  // equal Action and recognise it.
  BackButtonManager::SetBackAction({this, &ShopModalMenu::OnClose});
  if (buttonBlackBase)
    SetButtonListener(buttonBlackBase, {this, [this] {
                                          Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
                                          OnClose();
                                        }});
  if (buttonClose) {
    SetButtonListener(buttonClose, {this, [this] {
                                      Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
                                      OnClose();
                                    }});
    if (buttonCloseText)
      SetText(buttonCloseText, LocalizeManager::Get("SKINSHIP_ITEMSHOP_BUTTON_CLOSE"));
  }
}

void ShopModalMenu::OnClose() {
  if (closeAction) closeAction();
}

void ShopModalMenu::OnDisable() {
  const auto& actions = BackButtonManager::backActions();
  const Action<> mine{this, &ShopModalMenu::OnClose};
  // back() needs a non-empty list. Only the top entry is compared, so an action that other code
  // has put above this one is not disturbed.
  if (!actions.empty() && actions.back() == mine) BackButtonManager::DelBackAction(mine);
  UIBase::OnDisable();
}

ShopModalMenu::Groups ShopModalMenu::GroupLineups() {
  Groups groups;
  const auto shopList = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  if (!shopList) return groups;
  const auto& tables = Network::ResponseCache::Tables();
  // Opens a group at its first lineup, so no group is ever empty, and keeps lineups in the order
  // they arrive.
  const auto add = [&groups](int key, const Shared<Lineup>& lineup) {
    auto found = std::ranges::find(groups, key, &Groups::value_type::first);
    if (found == groups.end()) found = groups.insert(groups.end(), {key, {}});
    found->second.push_back(lineup);
  };
  for (const auto& candidate :
       tables.GetTradeLineupsByItemType(Network::ItemType::Meeting, false)) {
    if (candidate->reward_item.empty()) continue;
    const auto touchItem = tables.GetReactionItem(candidate->reward_item[0]->item_id);
    const auto shown = shopList->GetLineup(candidate->lineup_id, true);
    const auto master = tables.GetLineupMaster(candidate->lineup_id);
    if (!touchItem || !shown || !master) continue;
    // A featured lineup goes in twice: with type 4 it is added under 1001 and again under group 1.
    if (master->IsPickup()) add(Pickup, shown);
    add(GroupOfType(touchItem->type), shown);
  }
  std::ranges::stable_sort(groups, {}, [](const auto& group) { return RankOf(group.first); });
  return groups;
}

// Estimates the height of one group: heading, list spacing, then rows of cells. With cells of 100
// by 120, gaps of 10 by 8 and a width of 330, two cells bring rowWidth to 220, and 220 + 100 is
// under 330, so a third fits; after it 330 + 100 passes the width and the row ends. Four products
// thus add 120 + 8 + 120 = 248. A filled row adds its gap even when no cell follows.
float ShopModalMenu::CalcVarticalLineupItem(int productCount) const {
  const auto list = itemIconRoot ? itemIconRoot->GetComponent<LinearLayoutGroup>() : nullptr;
  float size =
      (categoryUI ? categoryUI->transform()->rect().height : 0) + (list ? list->spacing : 0);
  if (!gridLayout || !gridRect) return size;
  const float width = gridRect->rect().width;
  float rowWidth = 0;
  bool rowStarted = false;
  for (int i = 0; i < productCount; ++i) {
    if (!rowStarted || rowWidth == 0) {
      size += gridLayout->cellSize.y;
      rowStarted = true;
    }
    rowWidth += gridLayout->cellSize.x + gridLayout->spacing.x;
    if (rowWidth + gridLayout->cellSize.x >= width) {
      rowWidth = 0;
      size += gridLayout->spacing.y;
    }
  }
  return size;
}

Step ShopModalMenu::LineItems(Ref<ShopButtonMenu> /*shopMenu*/, Action<> onBuyItem,
                              std::string firstCategoryName) {
  onBuy = std::move(onBuyItem);
  if (!itemIconRoot) co_return;
  float scrollStart = 0;
  Vec3 start = itemIconRoot->localPosition();
  const Groups groups = GroupLineups();
  for (const auto& [key, lineups] : groups) {
    const auto header = HeaderOf(key);
    if (!header || !categoryUI || !itemViewUI) continue;
    const Ref<CategoryUI> title = Instantiate(Ref<CategoryUI>(categoryUI), itemIconRoot);
    title->gameObject()->SetActive(true);
    title->Init(LocalizeManager::Get(header->key));
    title->gameObject()->tag = std::string(header->tag);
    const Ref<ItemViewUI> view = Instantiate(Ref<ItemViewUI>(itemViewUI), itemIconRoot);
    view->gameObject()->SetActive(true);
    view->categoryUI = title;
    std::vector<Shared<Lineup>> sorted = lineups;
    std::ranges::stable_sort(sorted, {},
                             [](const Shared<Lineup>& lineup) { return lineup->sort_no; });
    view->Init(sorted, {this, &ShopModalMenu::AfterPurchase}, false, false,
               {this, &ShopModalMenu::RefreshLists});
    itemViews.push_back(view);
    for (const auto& card : view->ProductUIs()) SetSparkle(card);
    co_await NextFrame();
    // scrollStart holds the summed heights of the groups before this one: after groups of 300 and
    // 500, a match on the third sets y to 800. Tags differ between groups, so at most one matches.
    if (!firstCategoryName.empty() && firstCategoryName == header->tag) {
      start = {start.x, scrollStart, start.z};
    } else {
      scrollStart += CalcVarticalLineupItem(static_cast<int>(view->ProductUIs().size()));
    }
  }
  // Featured lineups are shown from the top.
  if (!groups.empty() && groups.front().first == Pickup) start.y = 0;
  // By now start is the matched offset, has y at 0 when a featured group leads, or is the original
  // position when nothing matched.
  itemIconRoot->SetLocalPosition(start);
}

void ShopModalMenu::RefreshLists() {
  for (const auto& view : itemViews) {
    if (!view) continue;
    view->UpdateView();
    view->CheckCategoryEmpty();
  }
}

void ShopModalMenu::AfterPurchase() {
  RefreshLists();
  UpdateNoctaCardNum();
  if (onBuy) onBuy();
}

Step ShopModalMenu::In() {
  if (!animInOut) co_return;
  if (blackBase) blackBase->gameObject()->SetActive(true);
  SetActive(baseImage, true);
  SetActive(shadowImage, true);
  co_await animInOut->In();
}

Step ShopModalMenu::Out() {
  // Hiding waits for the closing animation; without one the images go at once.
  if (animInOut) co_await animInOut->Out();
  SetActive(baseImage, false);
  SetActive(shadowImage, false);
}

}  // namespace TAVRO::SceneTouch::UI::ItemMenu::Shop
