#include "content/images/general_image_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/graphics/canvas.h"
#include "missions/entry.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "phone_frame/entry.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/api_manager.h"
#include "shop/coroutine_manager.h"
#include "shop/entry.h"
#include "shop/modal/manager.h"
#include "shop/purchase_initializer.h"
#include "shop/scene/sequence_manager.h"
#include "shop/top/menu_view_controller.h"
#include "shop/top/shop_header_view_controller.h"
#include "shop/top/shop_top_ui.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneShop {
namespace {

using Common::Loading::LoadingManager;
using Network::ItemType;
using Network::ShopType;
using Network::TutorialType;
using ::OrbisUtil::Scene::SceneManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Util::Purchasing::PurchaseManager;

constexpr int kPhoneRenderTypeUI = 1;
/// Just above the story's own screen (its bar, menu and chat), which a shop opened from a story
/// covers.
constexpr int kOverStoryOrder = 11;

/// From the accepted entry until the visit's scene is gone: that visit runs the finish action.
struct ShopVisit {
  bool underWay = false;
};
bool& visitUnderWay() { return Global<ShopVisit>().underWay; }

void ResetOption() {
  visitUnderWay() = false;
  SceneShop::option = SceneOption();
  SceneShop::IsFromMission = false;
  SceneShop::IsFromEvent = false;
}

}  // namespace

// The shop's release clears its routes, and a restart in the middle of a visit skips it: the next
// shop opened from the home would lead back to a mission board or an event of the last run.
RESET_ON_RESTART(ShopScene, ResetOption)
COMPONENT(::TAVRO::SceneShop::SceneShop)

void SceneShop::Open(bool refused) {
  if (refused) {
    // The shop that is open, or still opening, runs a finish action left in the option as it
    // closes. Refused by another app's opening, no visit will close to run it: whoever waits on
    // it goes on now, where a story would otherwise wait for ever.
    const bool visiting = SceneManager::CurrentSceneId() == SceneId::SceneShop ||
                          (visitUnderWay() && SceneHome::App::AppSceneManager::IsLoading());
    if (visiting) return;
    if (const engine::Action<> finish = std::exchange(option.OnFinish, nullptr)) finish();
    return;
  }
  visitUnderWay() = true;
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneShop, -1, nullptr,
                                                SceneHome::App::LoadOption::None, nullptr);
}

namespace {

/// The shop is already up, or another app is still opening and would refuse it. A refused entry
/// leaves the option as it was: stored, its story mark or lineup would steer the next visit, which
/// would then offer the way back to a story that is not there or scroll to a card nobody asked for.
bool IsEntryRefused() {
  return SceneManager::CurrentSceneId() == SceneId::SceneShop ||
         SceneHome::App::AppSceneManager::IsLoading();
}

}  // namespace

void SceneShop::PlayShopScene(ShopType shopType, bool bFromAdv) {
  const bool refused = IsEntryRefused();
  if (!refused) {
    option.Type = shopType;
    option.IsFromAdv = bFromAdv;
  }
  Open(refused);
}

void SceneShop::PlayShopScene(ItemType itemType) {
  const bool refused = IsEntryRefused();
  if (!refused) option.ItemType = itemType;
  Open(refused);
}

void SceneShop::PlayShopScene(int lineupId) {
  const bool refused = IsEntryRefused();
  if (!refused) option.LineupId = lineupId;
  Open(refused);
}

ShopType SceneShop::ChooseEntryTab() {
  ShopType type = option.Type;
  if (option.LineupId < 1) {
    if (option.ItemType == ItemType::Invalid) return type;
    if (option.ItemType == ItemType::NoctaCard) return ShopType::NoctaCard;
    return type == ShopType::Item || type == ShopType::Exchange ? type : ShopType::Item;
  }
  const auto& tables = Network::ResponseCache::Tables();
  const auto lineup = tables.GetLineupMaster(option.LineupId);
  if (!lineup) return type;
  option.ItemType = lineup->GetLineupItemType();
  return tables.master_shop.GetShopType(option.LineupId);
}

void SceneShop::Awake() {
  AppSceneBase::Awake();
  OnBillingByShopScene = {this, &SceneShop::OnBilling};
  OnVipByShopScene = {this, &SceneShop::OnVip};
  OnUpdateImportantVisibleByShopScene = {this, &SceneShop::UpdateImportantButtonVisible};
  EventSystemInstance::SetEnabled(true);
  if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && option.IsFromAdv)
    canvas->sortingOrder = kOverStoryOrder;
}

void SceneShop::OnDestroy() {
  visitUnderWay() = false;
  if (prevPhoneRederType >= 0) PhoneFrame::SetRenderType(prevPhoneRederType);
  OnBillingByShopScene = nullptr;
  OnVipByShopScene = nullptr;
  OnUpdateImportantVisibleByShopScene = nullptr;
  AppSceneBase::OnDestroy();
}

Step SceneShop::Prepare() {
  isApiFinished = false;
  EventSystemInstance::SetEnabled(false);
  PurchaseManager::DispLoading(false);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  if (const int renderType = PhoneFrame::CurrentRenderType(); renderType >= 0) {
    prevPhoneRederType = renderType;
    PhoneFrame::SetRenderType(kPhoneRenderTypeUI);
  }
  StartCoroutine(CallApi());

  if (topUI && topUI->MenuView()) {
    const ShopType entry = ChooseEntryTab();
    topUI->SetOnSelect({this, [this, entry] {
                          if (topUI && topUI->MenuView()) topUI->MenuView()->SelectTab(entry);
                        }});
    option.Type = ShopType::Special;
  }
  if (headerView) {
    headerView->OnHome = {this, &SceneShop::OnReturnHome};
    headerView->OnPrevApp = {this, &SceneShop::SetReturnPrevApp};
    headerView->OnBilling = {this, &SceneShop::OnBilling};
    headerView->OnReturnAdv = {this, [this] {
                                 SetReturnPrevApp();
                                 SetDestroyOnly(true);
                               }};
    headerView->Init(option.IsFromAdv);
  }
  if (topUI) {
    if (headerView) {
      topUI->OnChangeItemUpdateAct = {headerView.get(),
                                      &Shop::ShopHeaderViewController::SetChangeItem};
    }
    topUI->Init();
  }
  const auto manager = New<Sequence::SequenceManager>();
  sequenceManager = manager;
  manager->Start(this);
  co_return;
}

Step SceneShop::CallApi() {
  const auto request = MakeShared<Ref<Network::Api::ShopGetList>>();
  co_await Shop::ApiManager::ShopGetList(
      {this, [request](Ref<Network::Api::ShopGetList> sent) { *request = std::move(sent); }}, true,
      false);
  const auto& sent = *request;
  if (sent && sent->Status == Network::Status::Success && sent->response_data->shop) {
    auto products = sent->response_data->shop->GetProductIdLineups().ToVector();
    if (!products.empty()) {
      Shop::PurchaseInitializer::InitPurhcase(std::move(products), false, false);
      co_await While([] { return Shop::PurchaseInitializer::IsInitializing(); });
    }
  }
  isApiFinished = true;
}

Step SceneShop::Intro() {
  co_await AppSceneBase::Intro();
  if (!TutorialManager::IsTutorial(TutorialType::Shop, TutorialStep::Start)) co_return;
  const bool overlay = LoadingManager::IsViewSimpleLoading();
  const bool input = EventSystemInstance::Enabled();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  EventSystemInstance::SetEnabled(true);
  co_await TutorialManager::OpenModal(TutorialType::Shop, TutorialStep::Start, nullptr, false,
                                      false);
  TutorialManager::SetTutorialStep(TutorialType::Shop, TutorialStep::AdvPrologue, true);
  LoadingManager::SetSimpleLoading(overlay, false, true, false);
  EventSystemInstance::SetEnabled(input);
}

Step SceneShop::Release() {
  IsFromMission = false;
  IsFromEvent = false;
  Shop::Modal::Manager::StopAllCoroutinesByInstanceIfExist();
  Shop::CoroutineManager::StopAllCoroutinesByInstanceIfExist();
  Shop::Modal::Manager::DestroySingleton();
  Shop::CoroutineManager::DestroySingleton();
  ::OrbisUtil::GeneralImageManager::ClearQueueWithTag(std::string(Shop::Utility::kGeneralImageTag));
  option.IsFromAdv = false;
  // What a visit was asked to show is for that visit only. The paid-currency tab does not take
  // the item type, which would otherwise send the next plain visit back to it.
  option.ItemType = ItemType::Invalid;
  option.LineupId = -1;
  if (const engine::Action<> finish = std::exchange(option.OnFinish, nullptr)) finish();
  if (!option.viewLineups.empty()) {
    std::vector<int> seen(option.viewLineups.begin(), option.viewLineups.end());
    co_await Shop::ApiManager::ShopSelect(std::move(seen), nullptr);
    option.viewLineups.clear();
  }
  co_await AppSceneBase::Release();
}

void SceneShop::SetReturnPrevApp() {
  if (IsFromMission) {
    SceneMission::SceneMission::BackMission();
    return;
  }
  // Over a story the shop closes alone, as its return button does: the story replaced the apps,
  // and bringing back the home or an app of the history would end the story for good.
  if (option.IsFromAdv) SetDestroyOnly(true);
  AppSceneBase::SetReturnPrevApp();
}

void SceneShop::OnBilling() {
  if (topUI && topUI->MenuView()) topUI->MenuView()->SelectTab(ShopType::NoctaCard);
}

void SceneShop::OnVip() {
  if (topUI && topUI->MenuView()) topUI->MenuView()->SelectTab(ShopType::Vip);
}

void SceneShop::UpdateImportantButtonVisible() {
  if (topUI) topUI->UpdateImportantButtonVisible();
}

void SceneShop::UpdateView() {
  if (topUI) topUI->UpdateView();
}

}  // namespace TAVRO::SceneShop
