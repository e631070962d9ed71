#include "touch/ui/item_menu/shop/shop_button_menu.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "net/api/shop.h"
#include "net/network_manager.h"
#include "shop/api_manager.h"
#include "touch/scene/scene_touch.h"
#include "touch/suggestion/api_manager.h"
#include "touch/system/touch_sound_system.h"
#include "touch/system/touch_system.h"
#include "touch/ui/item_menu/item_menu.h"
#include "touch/ui/item_menu/shop/shop_modal_menu.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneTouch::UI::ItemMenu::Shop {
namespace {

using Common::Loading::LoadingManager;

}  // namespace

COMPONENT(ShopButtonMenu)

void ShopButtonMenu::Awake() {
  UIBase::Awake();
  if (textButton) SetText(textButton, Localize::LocalizeManager::Get("SKINSHIP_BUTTON_SHOP"));
}

Step ShopButtonMenu::OpenShopMenu(std::string firstCategory) {
  TouchSystem::isEnableReaction() = false;
  initCategoryLineup = std::move(firstCategory);
  co_await CreateShopModal();
}

Step ShopButtonMenu::CreateShopModal() {
  if (!shopModalPrefab) co_return;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  if (IsNeedRequest) {
    co_await TAVRO::Shop::ApiManager::ShopGetList(nullptr, true, false);
    IsNeedRequest = false;
  } else {
    while (Network::NetworkManager::ExistQueue<Network::Api::ShopGetList>()) co_await NextFrame();
  }
  if (const Ref<SceneTouch> root = SceneTouch::Instance()) root->BlurInCamera2D(nullptr);
  if (const auto pending = APIManager::LastSuggestionTouchOpe()) co_await pending;
  shopMenu = Instantiate(Ref<ShopModalMenu>(shopModalPrefab));
  shopMenu->gameObject()->SetActive(true);
  shopMenu->Initialize({this, &ShopButtonMenu::CloseShopModal});
  co_await shopMenu->LineItems(this, {this, &ShopButtonMenu::RefreshItems}, initCategoryLineup);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  TouchSoundSystem::PlaySE(Util::Sound::SeId::ShowPopup, false);
  co_await shopMenu->In();
}

void ShopButtonMenu::RefreshItems() {
  if (const Ref<ItemMenu> menu = itemMenu) menu->UpdateViews();
}

void ShopButtonMenu::CloseShopModal() {
  if (shopModalPrefab) StartCoroutine(CloseModalProc());
}

Step ShopButtonMenu::CloseModalProc() {
  // Forgotten at once, so that a second close while this one plays out (the back key pressed
  // twice) finds no dialog. It would otherwise switch input off, then stop on the dialog this close
  // destroys, and input would stay off.
  const Ref<ShopModalMenu> closing = std::exchange(shopMenu, nullptr);
  if (!closing) co_return;
  EventSystemInstance::SetEnabled(false);
  co_await closing->Out();
  if (closing) Destroy(closing->gameObject());
  TouchSystem::isEnableReaction() = true;
  const Ref<SceneTouch> root = SceneTouch::Instance();
  // Input comes back after the blur's fade out; without a scene root there is no fade to wait
  // for, and input left off would leave every screen dead to taps.
  if (!root) {
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  root->BlurOutCamera2D([] { EventSystemInstance::SetEnabled(true); });
}

}  // namespace TAVRO::SceneTouch::UI::ItemMenu::Shop
