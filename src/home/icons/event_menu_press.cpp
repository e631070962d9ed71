// What a tap on an event icon opens.
#include <algorithm>

#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/events/event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/popup_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/store_support.h"
#include "engine/host/application.h"
#include "events/entry.h"
#include "gacha/entry.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/event_menu_ui.h"
#include "home/popups/modal_anniversary.h"
#include "home/popups/view_popup_manager.h"
#include "home/system/home_system.h"
#include "missions/entry.h"
#include "net/master/master_tables.h"
#include "shop/entry.h"
#include "title/entry.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
namespace {

using Data::EventIconManager;
using Network::EventIconType;
using OrbisUtil::Scene::SceneManager;
using Extend = EventIconManager::ExtendEventIconType;
using SplashType = SplashScreen::TextureType;

/// How the app an icon opens loads: in place of the app on top when the icon asks for it.
App::LoadOption LoadOptionOf(bool removeAppLoad) {
  return removeAppLoad ? App::LoadOption::RemoveAppScene : App::LoadOption::None;
}

/// The re-run gachas open at the one of the lowest sort number.
int FirstRevivalGachaId() {
  auto revivals = Data::GachaDataManager::GetRevivals();
  // Removed before sorting, so that a gacha without data cannot come first: with 5 (no data), 20
  // and 10, the one at 10 is chosen. If none is left the id is 0.
  std::erase_if(revivals, [](const auto& gacha) { return !gacha->Data; });
  std::ranges::stable_sort(revivals, {}, [](const auto& gacha) { return gacha->SortNo(); });
  return revivals.empty() ? 0 : revivals.front()->GachaId();
}

/// The event's hub is on screen already.
bool IsHubOpenOn(int eventId) {
  using SceneQuest::UI::Event::EventTopModalSetting;
  // Both are needed, as the hub may be open on a different event.
  return EventTopModalSetting::IsActiveEventTopModal() &&
         EventTopModalSetting::NowOpenEventID() == eventId;
}

// A free function with parameters by value: the step keeps its own copies and never touches the
// icon, which may be gone before the hub closes.
Step OpenHub(int eventId, Action<> closeAct, bool isAnniversary) {
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  const auto system = HomeSystem::Instance();
  // Ends quietly when the store does not have the event or the home is no longer there to hold the
  // hub.
  if (!event || !system) co_return;
  co_await system->OpenEventTopModalProc(event, closeAct, isAnniversary);
}

}  // namespace

void EventMenuUI::RunGoSceneAct() {
  if (goSceneAct) goSceneAct();
}

// Chooses by the row's type. The hub goes by the icon's own eventID, while pop-ups, missions,
// gachas and sales go by the row's target. goSceneAct runs for the kinds that leave for another
// screen, and not for pop-ups, groups or links.
bool EventMenuUI::LoadScene() {
  if (!iconData || !iconData->Data) return false;
  const int target = iconData->TargetID();
  switch (iconData->IconType()) {
    case ToInt(EventIconType::EventTop): {
      const auto master = Data::CurrentMaster().GetMasterEvent(eventID);
      // The launcher comes first, so a birthday event pressed there takes the quest route as well,
      // and the birthday screen is reached from the home alone.
      if (IsLauncher()) {
        LoadSceneProc(SceneId::SceneQuest);
      } else if (master && master->type == ToInt(Network::EventType::BirthDay)) {
        LoadSceneProc(SceneId::SceneBirthday);
      } else {
        OpenEventWindow();
      }
      RunGoSceneAct();
      return true;
    }
    case ToInt(EventIconType::Popup): {
      const auto popup = Data::PopupDataManager::Get(target);
      if (!popup) return false;
      SceneManager::StartCoroutineByInstance(
          Popup::ViewPopupManager::Execute(popup, nullptr, false));
      return true;
    }
    case ToInt(EventIconType::Mission): {
      // The option is shared by the scene and not passed with the load, so it has to be written
      // before the load for the mission screen to find its target.
      TAVRO::SceneMission::SceneMission::option().mission_id = target;
      const bool opened = LoadSceneProc(SceneId::SceneMission);
      RunGoSceneAct();
      return opened;
    }
    case ToInt(EventIconType::Gacha):
      // Called directly and not through LoadSceneProc, so the load option has to be given here
      // too.
      SceneGacha::SceneGacha::PlayGachaScene(target, LoadOptionOf(isRemoveAppLoad));
      RunGoSceneAct();
      return true;
    case ToInt(EventIconType::Sale): {
      const auto sale = Data::SaleDataManager::Get(target);
      const auto master = sale ? sale->MasterData() : nullptr;
      if (!master) return false;
      // The shop opens at once and goSceneAct runs with it. For a dialog the action is handed to
      // the step instead, which runs it only if the player goes on to the shop.
      if (master->ToShop()) {
        Shop::SceneShop::PlayShopScene(Network::ShopType::Special, false);
        RunGoSceneAct();
      } else if (master->ToModal()) {
        // The offer's dialog outlives the home's icons, which a purchase may rebuild.
        SceneManager::StartCoroutineByInstance(OpenTimeLimitSale(sale, goSceneAct));
      }
      return true;
    }
    case ToInt(EventIconType::EventGroup):
      // The grouped events open in a dialog over the home; no scene loads, so goSceneAct is left
      // alone.
      OpenAnniversaryModal();
      return true;
    case ToInt(EventIconType::Url): {
      // The opener takes web and mail addresses alone: a row that names a file or a program opens
      // nothing.
      if (const std::string url = iconData->IconUrl(); !url.empty()) Application::OpenUrl(url);
      return false;
    }
    case static_cast<int>(Extend::Wanderling):
      return LoadSceneProc(SceneId::SceneWanderling);
    case static_cast<int>(Extend::RevivalGacha):
      // Opens without the actions of a scene load.
      SceneGacha::SceneGacha::PlayGachaScene(FirstRevivalGachaId(), LoadOptionOf(isRemoveAppLoad));
      return false;
    default:
      return false;
  }
}

// Only the quest map can be refused; for any other scene the load is requested and the result is
// true.
bool EventMenuUI::LoadSceneProc(SceneId load_scene) {
  if (load_scene == SceneId::SceneQuest) {
    const auto event = Data::EventDataManager::GetByEventID(eventID);
    // An event the store does not hold has no map to show, and a hub already open on this event
    // would just be opened again.
    if (!event || IsHubOpenOn(eventID)) return false;
    // Prepares the quest scene for this event, so it has to come before the load below.
    SceneQuest::SceneOption::LoadSceneQuestFromLauncher_Hant(eventID);
  }
  // Only the past events get a splash picture of their own.
  const SplashType splash =
      load_scene == SceneId::SceneWanderling ? SplashType::WANDERLING : SplashType::NONE;
  App::AppSceneManager::LoadAppScene(load_scene, ToInt(splash), nullptr,
                                     LoadOptionOf(isRemoveAppLoad), nullptr);
  return true;
}

void EventMenuUI::OpenEventWindow() {
  // The id, the close action and the flag are copied when the step is created, so binding the icon
  // to another event later does not change a hub that is opening.
  SceneManager::StartCoroutineByInstance(OpenHub(eventID, eventTopCloseAct, isAnniversary));
}

void EventMenuUI::OpenAnniversaryModal() {
  SceneManager::StartCoroutineByInstance(
      TAVRO::Modal::ModalManager::OpenAnniversary<TAVRO::Modal::ModalAnniversary>(eventID, true));
}

// Static, so that it needs no icon: the rebuild at its end may remove the very one that was
// pressed. `saleData` must not be null; LoadScene has checked it by then.
Step EventMenuUI::OpenTimeLimitSale(Shared<Data::SaleData> saleData, Action<> _goShop) {
  bool toShop = false;
  // The step waits here until the dialog is done. `toShop` lives in the step's frame, so the
  // callback's reference to it stays valid throughout.
  co_await Sale::TimeLimitSaleController::Execute(
      saleData->Data, true, {kNoOwner, [&toShop] { toShop = true; }}, true, false, 0);
  // Going to the shop ends the step, so the sold-out check and the rebuild are passed over on this
  // route.
  if (toShop) {
    if (_goShop) _goShop();
    co_return;
  }
  // A sold-out offer leaves the home: its icon goes.
  const auto master = saleData->MasterData();
  if (master && master->IsAllPurchased()) {
    // The home may have closed while the dialog was open, and then there are no icons to rebuild.
    if (const auto menus = AppMenuManager::Instance()) co_await menus->CreateAppMenus();
  }
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
