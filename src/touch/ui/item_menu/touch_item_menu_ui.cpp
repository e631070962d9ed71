/*
 * Runs the item strip: which tab is chosen, what its list shows, and the featured banner. A tab
 * change arrives in OnClickItemMenu, which maps the tab's tag to item kinds through
 * CreateLineItemTypes and hands them to itemsView; selectedMenu remembers the tab so that repeats
 * are ignored. SetPickup is a separate path: it finds the featured lineup, loads its picture and
 * leaves CheckClose watching until the lineup closes. Initialize must come before the tabs are
 * used, since it prepares itemsView and installs the listeners.
 */
#include "touch/ui/item_menu/touch_item_menu_ui.h"

#include "content/images/general_image_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/date_time.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "touch/item/touch_item.h"
#include "touch/system/touch_sound_system.h"
#include "touch/ui/item_menu/item_menu.h"
#include "touch/ui/item_menu/shop/shop_button_menu.h"

namespace TAVRO::SceneTouch::UI::ItemMenu {
namespace {

using Network::ReactionItemType;
using OrbisUtil::GeneralImageManager;
using Util::Sound::SeId;

struct MenuSlot {
  Weak<TouchItemMenuUI> instance;
};
// Weak, so the slot does not keep the menu alive. Awake fills it only while it is empty, and
// OnDestroy clears it only for the menu that holds it.
Weak<TouchItemMenuUI>& MenuInstance() { return Global<MenuSlot>().instance; }

const std::map<std::string, std::vector<ReactionItemType>, std::less<>> LineupTypeByMenuTag = {
    {std::string(TouchItemMenuUI::kFoodTag), {ReactionItemType::Food, ReactionItemType::EventFood}},
    {std::string(TouchItemMenuUI::kCureTag),
     {ReactionItemType::Medicine, ReactionItemType::EventMedicine}},
    {std::string(TouchItemMenuUI::kPresentTag),
     {ReactionItemType::Gift, ReactionItemType::EventGift}}};

/// The featured lineup: the first touch-item trade that is on show, open and picked up.
Shared<Network::Response::MasterShop::List::Lineup> PickupLineup() {
  const auto shopList = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  // A non-null result therefore also means that the shop list was cached; SetPickup relies on this
  // when it uses the list without a test of its own.
  if (!shopList) return nullptr;
  const auto& tables = Network::ResponseCache::Tables();
  for (const auto& candidate :
       tables.GetTradeLineupsByItemType(Network::ItemType::Meeting, false)) {
    if (!shopList->GetLineup(candidate->lineup_id, true)) continue;
    const auto master = tables.GetLineupMaster(candidate->lineup_id);
    if (master && master->IsPickup()) return master;
  }
  return nullptr;
}

}  // namespace

COMPONENT(TouchItemMenuUI)

Ref<TouchItemMenuUI> TouchItemMenuUI::Instance() { return MenuInstance(); }

void TouchItemMenuUI::Awake() {
  UIBase::Awake();
  if (!MenuInstance()) MenuInstance() = this;
  if (colliderMask && rectMask) colliderMask->extent = rectMask->rect().size();
}

void TouchItemMenuUI::OnDestroy() {
  // CheckClose was started through SceneManager, not on this component, so it is stopped here
  // explicitly; the exchange empties the member first.
  std::exchange(coCheckLineupClose, nullptr).Stop();
  if (MenuInstance().object() == this) MenuInstance() = nullptr;
  UIBase::OnDestroy();
}

std::optional<std::vector<ReactionItemType>> TouchItemMenuUI::CreateLineItemTypes(
    std::string_view tag) {
  const auto found = LineupTypeByMenuTag.find(tag);
  if (found == LineupTypeByMenuTag.end()) return std::nullopt;
  return found->second;
}

void TouchItemMenuUI::Initialize() {
  if (itemsView) itemsView->Initialize();
  const Action<bool> onTab{this, &TouchItemMenuUI::OnClickItemMenu};
  if (foodMenu) {
    SetToggleListener(foodMenu, onTab);
    SetToggleValue(foodMenu, true);
    // Fills the list for the first tab. If the listener has already run for this change, the tab
    // equals selectedMenu and the call returns with no second sound.
    OnClickItemMenu(true);
  }
  if (cureMenu) SetToggleListener(cureMenu, onTab);
  if (presentMenu) SetToggleListener(presentMenu, onTab);
  if (shopMenu) {
    shopMenu->Initialize(itemsView);
    SetButtonListener(shopMenu->ShopButton(), {this, &TouchItemMenuUI::OnClickShopButton});
  }
}

Ref<Toggle> TouchItemMenuUI::ActiveTab() const {
  return itemMenuMng ? itemMenuMng->GetFirstActiveToggle() : nullptr;
}

void TouchItemMenuUI::OnClickItemMenu(bool isOn) {
  if (!isOn || !itemMenuMng) return;
  const bool wasActive = gameObject()->activeSelf();
  // The group is asked for its active toggle with the menu switched on; a menu that was off is
  // switched off again at once, so its state ends unchanged.
  if (!wasActive) gameObject()->SetActive(true);
  const Ref<Toggle> tab = ActiveTab();
  if (!wasActive) gameObject()->SetActive(false);
  if (!tab || tab == selectedMenu) return;
  selectedMenu = tab;
  if (itemsView) {
    // A tag with no entry in the map leaves the list as it was.
    if (const auto types = CreateLineItemTypes(tab->gameObject()->tag))
      itemsView->SelectItemMenu(*types);
  }
  TouchSoundSystem::PlaySE(SeId::Select, false);
}

void TouchItemMenuUI::OnClickShopButton() {
  if (shopMenu && selectedMenu) {
    const Ref<Toggle> tab = ActiveTab();
    StartCoroutine(shopMenu->OpenShopMenu(tab ? tab->gameObject()->tag : ""));
  }
  // Plays on each click, even when the shop was not opened because no tab is selected.
  TouchSoundSystem::PlaySE(SeId::Select, false);
}

void TouchItemMenuUI::SetInteractable(bool flg, bool set_filter) {
  for (const Ref<Toggle>& tab :
       {Ref<Toggle>(foodMenu), Ref<Toggle>(cureMenu), Ref<Toggle>(presentMenu)})
    if (tab) SetButtonInteractable(tab, flg);
  SetButtonInteractableShopButton(flg);
  // The filter needs both a locked menu and set_filter: (false, true) turns it on, while (true,
  // true) and (false, false) turn it off and play the normal clip.
  const bool filtered = set_filter && !flg;
  if (imageFilterMenu) imageFilterMenu->gameObject()->SetActive(filtered);
  if (anmPickupItem) anmPickupItem->Play(filtered ? kPickupDisableClip : kPickupClip);
}

void TouchItemMenuUI::SetButtonInteractableShopButton(bool flg) {
  if (shopMenu && shopMenu->ShopButton()) SetButtonInteractable(shopMenu->ShopButton(), flg);
}

void TouchItemMenuUI::UpdateView() {
  if (itemsView) itemsView->UpdateViews();
}

Ref<Item::TouchItem> TouchItemMenuUI::GetTouchItemOnFirst() {
  const auto& tables = Network::ResponseCache::Tables();
  const std::pair<ReactionItemType, Ref<Toggle>> kinds[] = {{ReactionItemType::Food, foodMenu},
                                                            {ReactionItemType::Medicine, cureMenu},
                                                            {ReactionItemType::Gift, presentMenu}};
  for (const auto& [type, tab] : kinds) {
    for (const auto& row : tables.GetReactionItems(type)) {
      // The search ends at the first owned row: with no food and two medicines, the cure tab is
      // chosen and presents are not looked at.
      if (Data::ItemDataManager::TotalCountByItemId(row->item_id) <= 0) continue;
      SetToggleValue(tab, true);
      const auto slots =
          itemsView ? itemsView->GetViewItemList() : std::vector<Ref<Item::TouchItem>>{};
      return slots.empty() ? nullptr : slots.front();
    }
  }
  return nullptr;
}

void TouchItemMenuUI::SetPickup() {
  // Hidden first, so each early return below leaves no banner.
  if (goPickupItemRoot) goPickupItemRoot->SetActive(false);
  if (!goPickupItemRoot || !imagePickupIcon) return;
  const auto master = PickupLineup();
  if (!master) return;
  const auto shopList = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  const auto lineup = shopList->GetLineup(master->lineup_id, false);
  if (!lineup || lineup->reward_item.empty()) return;
  if (lineup->IsSet() || !lineup->IsPrulal()) {
    ShowPickupPicture(master->GetProductImagePath(), "");
  } else {
    // The second path is the fallback, tried when the first picture does not load.
    ShowPickupPicture(master->GetProductPrulalImagePath(), master->GetProductImagePath());
  }
  coCheckLineupClose =
      OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(CheckClose(master->lineup_id));
}

void TouchItemMenuUI::ShowPickupPicture(std::string path, std::string fallback) {
  // An empty path ends the chain, so at most two pictures are tried; the banner appears only once
  // one has loaded.
  if (path.empty()) return;
  GeneralImageManager::Load(path, {this, [this, fallback](Ref<Texture> texture) {
                                     if (texture) {
                                       SetTexture(imagePickupIcon, texture);
                                       goPickupItemRoot->SetActive(true);
                                     } else {
                                       ShowPickupPicture(fallback, "");
                                     }
                                   }});
}

Step TouchItemMenuUI::CheckClose(int lineupId) {
  // The coroutine can outlive the menu, so members are reached through a weak reference that is
  // checked on each pass and again after the loop.
  const Weak<TouchItemMenuUI> self = this;
  const auto shopList = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  const auto lineup = shopList ? shopList->GetLineup(lineupId, false) : nullptr;
  if (!lineup) co_return;
  while (self && lineup->IsDisplay() && !lineup->IsCloseTimeOver()) co_await NextFrame();
  if (!self) co_return;
  if (self->goPickupItemRoot) self->goPickupItemRoot->SetActive(false);
  if (self->shopMenu) self->shopMenu->IsNeedRequest = true;
}

}  // namespace TAVRO::SceneTouch::UI::ItemMenu
