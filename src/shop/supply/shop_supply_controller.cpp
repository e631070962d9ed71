#include <cmath>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/shop/shop_data_manager.h"
#include "net/api/shop.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "shop/modal/modal_common_buy.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Shop {
namespace {

using Data::ItemDataManager;
using Localize::LocalizeManager;
using Network::ItemType;
using Network::ServerSettingType;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// What tells an AP refill from a soft-currency one.
struct SupplyKind {
  ServerSettingType rateSetting;
  ItemType boughtType;
  int visibleMaxCount;
  std::string_view title, message, buyText, getText;
};

constexpr SupplyKind kApKind{ServerSettingType::ApRecoveryHc,
                             ItemType::Ap,
                             9999,
                             "COMMON_AP_SHOP_TITLE",
                             "COMMON_AP_SHOP_MESSAGE",
                             "COMMON_AP_SHOP_BUY_TEXT",
                             "COMMON_AP_SHOP_GET_TEXT"};
constexpr SupplyKind kVirtualKind{ServerSettingType::ScRecoveryHc,
                                  ItemType::Virtual,
                                  99999999,
                                  "COMMON_VIRTUAL_SHOP_TITLE",
                                  "COMMON_VIRTUAL_SHOP_MESSAGE",
                                  "COMMON_VIRTUAL_SHOP_BUY_TEXT",
                                  "COMMON_VIRTUAL_SHOP_GET_TEXT"};

int Rate(ServerSettingType type) {
  const auto setting = Data::ServerSettingManager::Get(type);
  return setting ? setting->value : 0;
}

/// The counters hold still while a refill runs, and count up to the new totals after it.
void SetHeaderAutoUpdate(bool on) {
  using namespace Common::Header;
  AP::SetIsAutoUpdate(on);
  Billing::SetIsAutoUpdate(on);
  Virtual::SetIsAutoUpdate(on);
}

void Fill(Modal::ModalCommonBuy& dialog, bool isAp, int defaultPayCount, int rate, int before) {
  const SupplyKind& kind = isAp ? kApKind : kVirtualKind;
  UIBase::SetText(dialog.titleText, LocalizeManager::Get(kind.title));
  UIBase::SetText(dialog.messageText,
                  Format(LocalizeManager::Get(kind.message), defaultPayCount, rate));
  UIBase::SetText(dialog.buyText, LocalizeManager::Get(kind.buyText));
  UIBase::SetText(dialog.payText, LocalizeManager::Get("COMMON_SHOP_PAY_TEXT"));
  UIBase::SetText(dialog.textBuyWealthBefore, Format(LocalizeManager::Get("COMMON_SHOP_BUY_NUM"),
                                                     std::min(before, kind.visibleMaxCount)));
  const auto item = isAp ? ItemDataManager::GetAp() : ItemDataManager::GetVirtual();
  const auto master = item ? item->MasterData() : nullptr;
  if (dialog.imageIconBuy && master)
    OrbisUtil::GeneralImageManager::Load(master->ItemHeaderIconPath(), dialog.imageIconBuy);
  UIBase::SetActive(dialog.apObj, isAp);
  UIBase::SetActive(dialog.virtualObj, !isAp);
  UIBase::SetActive(dialog.billingObj, true);
}

}  // namespace

/// Taken when a refill starts and let go when it finishes, or else when the last step that holds
/// it ends or is dropped: a refill whose screen went midway would otherwise freeze the counters
/// and silence the toasts for the rest of the game.
struct ShopSupplyController::Hold {
  Hold(bool cacheEnableNoticeToast, bool isEventTop)
      : cacheEnableNoticeToast(cacheEnableNoticeToast), isEventTop(isEventTop) {}
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  ~Hold() { Release(); }

  /// Again at each start: a pack bought on the shortage route lets the counters run at its end.
  static void Take() {
    SetHeaderAutoUpdate(false);
    NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  }

  void Release() {
    if (std::exchange(isReleased, true)) return;
    // No AP was bought: the next rise is the clock's, counted up as usual.
    if (awaitsBoughtAp && !isGranted) Common::Header::AP::SetIsAutoRecovery(true);
    SetHeaderAutoUpdate(true);
    NoticeWidManager::SetEnableNoticeToastImmediate(cacheEnableNoticeToast, isEventTop);
  }

  /// The notice-toast setting in force before the refill.
  const bool cacheEnableNoticeToast;
  /// That of the refill's first start; a start again from the shortage route keeps it.
  const bool isEventTop;
  bool isReleased = false;
  /// The AP counter was told that its next rise is bought AP.
  bool awaitsBoughtAp = false;
  /// The server made the refill.
  bool isGranted = false;
};

COMPONENT(ShopSupplyApController)
COMPONENT(ShopSupplyVirtualController)

int ShopSupplyApController::CalcDefaultPayCount(int shortageCount) {
  const auto setting = Data::ServerSettingManager::Get(ServerSettingType::ApRecoveryHc);
  if (!setting) return 0;
  // A rate below 1 would divide by nothing: it counts as 1.
  const int apPerUnit = std::max(1, setting->value);
  return static_cast<int>(
      std::ceil(static_cast<float>(shortageCount) / static_cast<float>(apPerUnit)));
}

Step ShopSupplyController::SupplyProc(bool isAp, Action<> callerFinish, int defaultPayCount,
                                      bool isEventTop) {
  const Ref<ShopSupplyController> self = this;
  const SupplyKind& kind = isAp ? kApKind : kVirtualKind;
  // A refill started again by the shortage route keeps what its first start found.
  if (!hold) hold = MakeShared<Hold>(NoticeWidManager::EnableNoticeToast(), isEventTop);
  const Shared<Hold> held = hold;
  Hold::Take();
  option.Set({this, [this, callerFinish] {
                if (hold) std::exchange(hold, nullptr)->Release();
                if (callerFinish) callerFinish();
              }});
  if (Data::ShopDataManager::IsEmpty()) co_await ApiManager::ShopGetList(nullptr, true, true);
  if (!self) co_return;
  const int rate = Rate(kind.rateSetting);
  const int before = ItemDataManager::TotalCountByItemType(kind.boughtType);
  if (!commonModalBuy) {
    const Ref<GameObject> prefab =
        modalPrefab ? Ref<GameObject>(modalPrefab) : Resources::Load<GameObject>(kModalPath);
    commonModalBuy = Utility::InstantiateDialog<Modal::ModalCommonBuy>(prefab);
    if (!commonModalBuy) {
      Finish();
      co_return;
    }
    Fill(*commonModalBuy, isAp, defaultPayCount, rate, before);
  }
  const auto chosen = std::make_shared<int>(0);
  const auto answered = std::make_shared<int>(0);  // 1 OK, 2 cancel.
  commonModalBuy->Init(rate, before, kind.visibleMaxCount,
                       {kNoOwner,
                        [chosen, answered](int count) {
                          *chosen = count;
                          *answered = 1;
                        }},
                       {kNoOwner, [answered] { *answered = 2; }}, {kNoOwner, [] {}},
                       defaultPayCount);
  const Ref<Modal::ModalCommonBuy> dialog = commonModalBuy;
  while (*answered == 0 && dialog) co_await NextFrame();
  if (!self) co_return;
  if (*answered != 1) {
    co_await CloseModal();
    Finish();
    co_return;
  }
  const int owned = ItemDataManager::TotalCountByItemType(ItemType::NoctaCard);
  if (owned < *chosen) {
    SePlayer::PlaySE(SeId::Select);
    const int payCount = dialog ? dialog->PayCount() : 1;
    SceneManager::StartCoroutineByInstance(ShortageProc(isAp, *chosen - owned, payCount));
    co_return;
  }
  SePlayer::PlaySE(SeId::DecideBuy);
  if (isAp) {
    Common::Header::AP::SetIsAutoRecovery(false);
    held->awaitsBoughtAp = true;
  }
  co_await SceneManager::StartCoroutineByInstance(SendSupply(isAp, *chosen, held));
  if (!self) co_return;
  co_await CloseModal();
  if (held->isGranted) {
    Common::ToastCommonManager::SetToastCommon(
        Format(LocalizeManager::Get(kind.getText), int64_t{rate} * *chosen));
  }
  Finish();
}

// On the scene manager's host: a screen that goes meanwhile must not cut the request's step short,
// for its overlay would stay up and no one would hear whether the refill was made.
Step ShopSupplyController::SendSupply(bool isAp, int count, Shared<Hold> held) {
  const ShopSupplyResultCallback heard{kNoOwner, [held](Ref<Network::Api::ShopSupply> request) {
                                         held->isGranted = request->IsSuccess();
                                       }};
  co_await (isAp ? ApiManager::ShopSupplyAp(count, heard)
                 : ApiManager::ShopSupplyCoin(count, heard));
}

Step ShopSupplyController::ShortageProc(bool isAp, int shortageCount, int payCount) {
  const Ref<ShopSupplyController> self = this;
  const Shared<Hold> held = hold;
  const auto answer = std::make_shared<int>(0);  // 1 OK or cancel, 2 shop.
  co_await ShopShortageController::ShortageProc(
      shortageCount, ItemType::NoctaCard, {kNoOwner, [answer] { *answer = 1; }},
      {kNoOwner, [answer] { *answer = 1; }}, {kNoOwner, [answer] { *answer = 2; }}, true, nullptr);
  if (!self) co_return;
  if (*answer == 1) {
    // The same dialog again, at the count the player had chosen.
    SceneManager::StartCoroutineByInstance(SupplyProc(isAp, option.onFinish, payCount, false));
  } else if (*answer == 2) {
    PlayShopScene();
  }
}

void ShopSupplyController::PlayShopScene() {
  SceneManager::StartCoroutineByInstance(ToShopSceneProc());
}

// The shortage dialog opened the shop; an open shop turns to its paid-currency tab.
Step ShopSupplyController::ToShopSceneProc() {
  if (SceneManager::CurrentSceneId() == SceneId::SceneShop && SceneShop::OnBillingByShopScene)
    SceneShop::OnBillingByShopScene();
  co_await CloseModal();
  Finish();
}

Step ShopSupplyController::CloseModal() {
  if (const Ref<Modal::ModalCommonBuy> dialog = std::exchange(commonModalBuy, nullptr))
    co_await dialog->Finish(true);
}

// Nothing is left to answer the dialog: it goes, and the step waiting on it ends. The hold goes
// with the last step that still has it.
void ShopSupplyController::OnDestroy() {
  if (const Ref<Modal::ModalCommonBuy> dialog = std::exchange(commonModalBuy, nullptr))
    Destroy(dialog->gameObject());
  hold = nullptr;
  UIBase::OnDestroy();
}

void ShopSupplyController::Finish() {
  if (const Action<> finish = option.onFinish) finish();
}

}  // namespace TAVRO::Shop
