#include "shop/scene/sequence_manager.h"

#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "home/entry.h"
#include "phone_frame/entry.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/purchase_initializer.h"
#include "shop/top/shop_header_view_controller.h"
#include "shop/top/shop_top_ui.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneShop::Sequence {
namespace {

using Common::Loading::LoadingManager;

/// How long the overlay stays after the tabs' data is in, so that a resent purchase's dialog or
/// the store's answer settles before the cards are built.
constexpr float kSettleSeconds = 1.0f;

}  // namespace

void SequenceManager::Start(const Ref<SceneShop>& owner) {
  Register<ShopSettingSequence>(Sequence::Setting);
  Register<ShopMainSequence>(Sequence::Main);
  SequenceManagerBase::Start(owner);
}

Step ShopSettingSequence::Execute() {
  NextSeq(Sequence::Main);
  co_return;
}

bool ShopMainSequence::IsLeaving() const {
  return !scene || scene->IsReturnHome() || scene->IsReturnPrevApp();
}

Step ShopMainSequence::Execute() {
  co_await While([] { return SceneHome::App::AppSceneManager::IsLoading(); });
  SetTouchEnable(true);
  // The app load shows the quick-launch bar for every app it prepares; over a story the shop
  // takes it down again, as the bar would lead away from the story the player has paused.
  Home::SetLauncherEnable(!SceneShop::option.IsFromAdv);
  LoadingManager::SetSimpleLoading(true, false, false, false);
  if (scene && scene->HeaderView()) scene->HeaderView()->In();
  co_await While([this] { return scene && !scene->IsApiFinished(); });

  if (IsLeaving()) co_return;
  const auto resent = MakeShared<bool>(false);
  co_await Shop::ShopBuyController::CloseTransactions(
      true, {kNoOwner, [resent](bool any) { *resent = any; }}, false);
  co_await NextFrame();

  if (IsLeaving()) co_return;
  if (*resent) {
    Shop::PurchaseInitializer::InitPurhcase(std::nullopt, false, false);
    co_await While([] { return Shop::PurchaseInitializer::IsInitializing(); });
    if (IsLeaving()) co_return;
    scene->UpdateView();
  }
  co_await Seconds(kSettleSeconds);

  if (IsLeaving()) co_return;
  Util::Purchasing::PurchaseManager::DispLoading(true);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (scene->TopUI()) scene->TopUI()->InitViews();
  co_await Shop::Utility::OpenGoogleAcountCheck(nullptr);
}

void ShopMainSequence::Exit() { Home::SetLauncherEnable(false); }

}  // namespace TAVRO::SceneShop::Sequence
