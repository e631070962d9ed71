/*
 * Answers for an event icon by its id alone: title, picture, remaining time, and what a press on
 * it opens. Nothing is kept between calls, so the row is looked up anew through EventIconManager
 * and may be null in any of them. Open tests the two ids the home makes itself, then routes by the
 * row's type. Apps go through OpenEventApp, which turns a scene that does not exist into a toast,
 * while pop-ups and sale dialogs run as steps on the scene manager.
 */
#include "home/icons/event_icon_press.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/home/popup_data_manager.h"
#include "data/shop/sale_data_manager.h"
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "gacha/entry.h"
#include "home/icons/app_icon_paths.h"
#include "home/icons/app_menu_manager.h"
#include "home/popups/view_popup_manager.h"
#include "shop/entry.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Home {
namespace {

using Data::EventIconManager;
using Localize::LocalizeManager;

}  // namespace

std::string EventIconPress::Title(int eventId) {
  const auto icon = EventIconManager::GetIconData(eventId);
  return icon ? icon->Title() : "";
}

std::string EventIconPress::TexPath(int eventId) {
  const auto icon = EventIconManager::GetIconData(eventId);
  if (!icon) return "";
  return AppIconPaths::GetTexPath(AppIconPaths::TexType::TEX_EVENT, icon->IconPath());
}

std::optional<EventTimeLeft> EventIconPress::TimeLeftText(int eventId, DateTime now) {
  const auto period = FindEventPeriod(eventId);
  if (!period) return std::nullopt;
  return DescribeTimeLeft(*period, now);
}

// The match is on the lower-case prefix at the very start, so a leading space or an upper-case
// scheme fails it and Open then opens nothing.
bool EventIconPress::IsWebAddress(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

namespace {

/// Opens an app over the home, or says in a toast that this version lacks it.
bool OpenEventApp(SceneId scene, const std::string& title) {
  // The scene is looked up by its enumerator's name, so the two spellings must agree; otherwise
  // the press ends in the toast.
  if (Scenes::Exists(EnumName(scene))) {
    SceneHome::App::AppSceneManager::LoadAppScene(scene);
    return true;
  }
  // The localized text is itself the format string, known only at run time, hence fmt::runtime.
  // The title is its one argument: a translation with a second placeholder would make fmt throw.
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")), title));
  return false;
}

bool OpenEventGacha(int gachaId, const std::string& title) {
  // On false, the gacha screen is tried as a plain app, and the title serves only the toast that
  // may follow.
  if (Gacha::SceneGacha::PlayGachaScene(gachaId)) return true;
  return OpenEventApp(SceneId::SceneGacha, title);
}

/// The re-run gachas open at the one of the lowest sort number.
int FirstRevivalGachaId() {
  auto revivals = Data::GachaDataManager::GetRevivals();
  // Stable, so equal numbers keep the manager's order: of 30, 10, 10 the first 10 is taken. With
  // no re-runs the id is 0.
  std::ranges::stable_sort(revivals, {}, [](const auto& gacha) { return gacha->SortNo(); });
  return revivals.empty() ? 0 : revivals.front()->GachaId();
}

}  // namespace

bool EventIconPress::Open(int eventId) {
  using Extend = EventIconManager::ExtendEventIconType;
  const auto icon = EventIconManager::GetIconData(eventId);
  // Both ids made by the home are tested before the null check below, because the server sends no
  // row for them and a check placed first would end their press here.
  if (eventId == EventIconManager::WanderlingEventId)
    return OpenEventApp(SceneId::SceneWanderling, LocalizeManager::Get("HOME_APP_WANDERLING"));
  if (eventId == EventIconManager::RivivalGachaEventId) {
    // The re-run gacha opens without the actions of a scene load.
    OpenEventGacha(FirstRevivalGachaId(), LocalizeManager::Get("HOME_APP_REPRODUCTIONGACHA"));
    return false;
  }
  if (!icon) return false;
  const int type = icon->IconType();
  if (type == ToInt(Network::EventIconType::Url)) {
    if (IsWebAddress(icon->IconUrl())) Application::OpenUrl(icon->IconUrl());
    return false;
  }
  if (type == ToInt(Network::EventIconType::Popup)) {
    const auto popup = Data::PopupDataManager::Get(icon->TargetID());
    if (!popup) return false;
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        Popup::ViewPopupManager::Execute(popup, nullptr, false));
    return true;
  }
  if (type == ToInt(Network::EventIconType::Gacha))
    return OpenEventGacha(icon->TargetID(), icon->Title());
  if (type == ToInt(Network::EventIconType::Mission))
    return OpenEventApp(SceneId::SceneMission, icon->Title());
  if (type == ToInt(Network::EventIconType::Sale)) {
    const auto sale = Data::SaleDataManager::Get(icon->TargetID());
    const auto master = sale ? sale->MasterData() : nullptr;
    if (!master) return false;
    // Tested before ToModal, so a sale that answers yes to both goes to the shop.
    if (master->ToShop()) return OpenEventApp(SceneId::SceneShop, icon->Title());
    // The offer's dialog outlives the home's icons, which a purchase may rebuild.
    if (master->ToModal())
      OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(OpenTimeLimitSale(sale, nullptr));
    return true;
  }
  // These two kinds end silently; a kind not handled above, such as EventTop or EventGroup,
  // reaches the toast.
  if (type == static_cast<int>(Extend::RevivalGacha) ||
      type == ToInt(Network::EventIconType::Birthday))
    return false;
  // The event hub and the anniversary screen are not part of this version.
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")), icon->Title()));
  return false;
}

// `saleData` must not be null. It is taken by value, so the step holds its own reference while the
// dialog is open, and `toShop` lives in the step's frame, where the callback can still set it.
Step EventIconPress::OpenTimeLimitSale(Shared<Data::SaleData> saleData, Action<> _goShop) {
  bool toShop = false;
  co_await Sale::TimeLimitSaleController::Execute(
      saleData->Data, true, {kNoOwner, [&toShop] { toShop = true; }}, true, false, 0);
  if (toShop) {
    if (_goShop) _goShop();
    co_return;
  }
  // A sold-out offer leaves the home: its icon goes.
  const auto master = saleData->MasterData();
  if (master && master->IsAllPurchased()) {
    // The dialog can outlast the home, so there may be no menus left to rebuild.
    if (const auto menus = AppMenuManager::Instance()) menus->CreateAppMenus();
  }
}

}  // namespace TAVRO::Home
