/*
 * Sells one paid-currency pack to a player who has too little of it. ShortageProc checks the
 * account, the store and the shop list in turn, has GetNeededLineup choose a pack, and shows it in
 * a dialog. The dialog's buttons write into a shared Answers, which the step polls once a frame;
 * an accepted offer then goes through BuyPack. The caller's callbacks run after the dialog has
 * been closed, so they never compete with it on screen. The overload that takes a bare shortage
 * wraps all this into a yes or no.
 */
#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/shop/shop_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/api_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/entry.h"
#include "shop/modal/modal_get.h"
#include "shop/modal/modal_shortage.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;
using OrbisUtil::Scene::SceneManager;
using ServerLineup = Network::Response::Shop::List::Lineup;

// The measure PickOf and GetNeededLineup compare packs by: the paid currency a pack grants, not
// its price.
int PaidAmount(const ServerLineup& lineup) { return lineup.GetRewardCount(ItemType::NoctaCard); }

/// A shop's pick: its smallest pack that covers the shortage, else its largest.
Shared<ServerLineup> PickOf(const Network::Response::Shop::List& shop, int shortageCount) {
  // Sets and packs without a reward are left out along with hidden or invalid products, so a shop
  // may have no pick at all.
  std::vector<Shared<ServerLineup>> candidates;
  for (const auto& lineup : shop.lineup) {
    if (lineup && lineup->IsDisplay() && lineup->IsValidProduct() && !lineup->reward_item.empty() &&
        !lineup->IsSet())
      candidates.push_back(lineup);
  }
  if (candidates.empty()) return nullptr;
  // With packs of 100, 500 and 1000, a shortage of 300 picks 500, the first in rising order that
  // covers it; a shortage of 2000 is covered by none and falls back to 1000. The sort is stable,
  // so equal packs keep the shop's order.
  std::ranges::stable_sort(candidates, {}, [](const auto& lineup) { return PaidAmount(*lineup); });
  const auto covering = std::ranges::find_if(
      candidates, [&](const auto& lineup) { return PaidAmount(*lineup) >= shortageCount; });
  return covering != candidates.end() ? *covering : candidates.back();
}

// Written by the dialog's callbacks and read by the waiting step; shared ownership keeps it valid
// for whichever of them lives longer.
struct Answers {
  bool isOk = false;
  bool isCancel = false;
  bool isShop = false;
  bool Any() const { return isOk || isCancel || isShop; }
};

/// Buys the pack in the store, after the month's age question and the spending limit; `stopped`
/// is set when either stopped it.
Step BuyPack(Ref<Modal::ModalShortage> dialog, Shared<ShopShortageController::MasterLineup> pack,
             std::shared_ptr<bool> stopped) {
  // The server's row tells whether this is a store product. A pack without such a row skips both
  // checks and goes straight to BuyProc.
  const auto list = Network::ResponseCache::Get<Network::Api::ShopGetList>();
  const auto lineup = list ? list->GetLineup(pack->lineup_id, false) : nullptr;
  if (lineup && lineup->IsProduct()) {
    co_await ShopBuyController::ShopMonthFirstCheckProc(
        nullptr, {kNoOwner, [stopped] { *stopped = true; }}, dialog->ModalAgeConfirmationPrefab());
    if (*stopped) co_return;
    co_await ShopBuyController::ShopAgeCheckProc(
        lineup->product_id, {kNoOwner, [stopped](bool allowed) { *stopped = !allowed; }},
        dialog->ModalAgeErrorPrefab());
    // Leaves before the purchase dialog exists, so a refusal by the spending limit starts no
    // purchase.
    if (*stopped) co_return;
  }
  const Ref<Modal::ModalGet> modalGet =
      Utility::InstantiateDialog<Modal::ModalGet>(dialog->ModalGetPrefab());
  if (!modalGet) co_return;
  // One above the shortage dialog, which is still open underneath.
  if (const auto canvas = dialog->Canvas())
    modalGet->SetCanvasSortingOrder(canvas->sortingOrder + 1);
  co_await ShopBuyController::BuyProc(modalGet, pack, nullptr, nullptr);
}

}  // namespace

Shared<ShopShortageController::MasterLineup> ShopShortageController::GetNeededLineup(
    int shortageCount) {
  if (Data::ShopDataManager::IsEmpty()) return nullptr;
  Shared<ServerLineup> best;
  for (const auto& shop : Data::ShopDataManager::GetByShopType(Network::ShopType::NoctaCard)) {
    // Both the server's rows and the master rows are needed: the pick is made from the first and
    // the result is returned as the second.
    if (!shop->Data || shop->Data->lineup.IsNull() || !shop->MasterData() ||
        shop->MasterData()->lineup.IsNull())
      continue;
    const auto pick = PickOf(*shop->Data, shortageCount);
    // Across shops the smaller pick wins, covering or not; a tie keeps the earlier shop's.
    if (pick && (!best || PaidAmount(*pick) < PaidAmount(*best))) best = pick;
  }
  if (!best) return nullptr;
  // The pick is only a server row, so its id leads back to the stored entry, which is refreshed
  // before its master row is handed out.
  const auto stored = Data::ShopDataManager::GetLineup(best->id);
  if (!stored) return nullptr;
  stored->Refresh();
  return stored->MasterData();
}

// Nothing can be offered: a notice on the shortage dialog's own button, then a cancel.
Step ShopShortageController::OpenImpossibleBuyModal(Action<> onCancel) {
  const Ref<TAVRO::Modal::ModalCommon> dialog = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::M, "", LocalizeManager::Get("SHOP_CLOSEDBETA_WARNING"),
      LocalizeManager::Get("SHOP_MODAL_SHORTAGE_OK_BTN"), nullptr, true);
  if (dialog && dialog->Canvas()) ++dialog->Canvas()->sortingOrder;
  while (dialog) co_await NextFrame();
  // Runs once the notice is gone, so the caller does not carry on beneath it.
  if (onCancel) onCancel();
}

// Destroying a dialog that ShortageProc is waiting on ends that wait, and its caller hears a
// cancel.
void ShopShortageController::DestroyShortageModals(Ref<GameObject> root) {
  if (!root) return;
  for (const auto& dialog : root->GetComponentsInChildren<Modal::ModalShortage>(true))
    Destroy(dialog->gameObject());
}

Step ShopShortageController::ShortageProc(int shortageCount, ItemType toShopItemType, Action<> onOk,
                                          Action<> onCancel, Action<> onShop, bool isShopVisible,
                                          Ref<Transform> parent) {
  const auto askedForAccount = std::make_shared<bool>(false);
  co_await Utility::OpenGoogleAcountCheck(
      {kNoOwner, [askedForAccount](bool shown) { *askedForAccount = shown; }});
  // Once the account question has been shown, this attempt ends as a cancel whatever the player
  // answered; the purchase has to be started again.
  if (*askedForAccount) {
    if (onCancel) onCancel();
    co_return;
  }
  if (!Util::Purchasing::PurchaseManager::IsInitialized()) {
    co_await OpenImpossibleBuyModal(onCancel);
    co_return;
  }
  // GetNeededLineup finds nothing in empty shop data, so without this fetch the player would be
  // told that buying is impossible.
  if (Data::ShopDataManager::IsEmpty()) co_await ApiManager::ShopGetList(nullptr, true, true);
  const auto pack = GetNeededLineup(shortageCount);
  if (!pack) {
    co_await OpenImpossibleBuyModal(onCancel);
    co_return;
  }
  const Ref<GameObject> prefab = Resources::Load<GameObject>(kShortagePath);
  const Ref<Modal::ModalShortage> dialog =
      Utility::InstantiateDialog<Modal::ModalShortage>(prefab, parent);
  if (!dialog) co_return;
  // Hidden until Init has filled it, so the bare prefab is not seen.
  dialog->gameObject()->SetActive(false);
  const auto answers = std::make_shared<Answers>();
  dialog->Init(pack, {kNoOwner, [answers] { answers->isOk = true; }},
               {kNoOwner, [answers] { answers->isCancel = true; }},
               {kNoOwner, [answers] { answers->isShop = true; }}, isShopVisible);
  while (!answers->Any() && dialog) co_await NextFrame();
  // The dialog goes unanswered when its parent or scene goes. Waiting on for a flag no one can set
  // would hold this step and its caller for ever; nothing was bought, so the caller hears a
  // cancel.
  if (!answers->Any()) answers->isCancel = true;
  if (answers->isOk) {
    const auto stopped = std::make_shared<bool>(false);
    co_await BuyPack(dialog, pack, stopped);
    // isOk is still set here, so returning early is what keeps onOk from running after a stopped
    // check.
    if (*stopped) {
      if (dialog) co_await dialog->Finish(true);
      if (onCancel) onCancel();
      co_return;
    }
  }
  // Tested again because the dialog may have been destroyed while the purchase was awaited.
  if (dialog) co_await dialog->Finish(true);
  if (answers->isOk && onOk) onOk();
  if (answers->isCancel && onCancel) onCancel();
  if (answers->isShop) {
    if (onShop) onShop();
    // Inside the shop no second visit is opened; onShop alone takes the player on from there.
    if (SceneManager::CurrentSceneId() != SceneId::SceneShop)
      SceneShop::PlayShopScene(toShopItemType);
  }
}

// True means that onOk did not run: a cancel leaves `bought` false and returns true. The shop
// button is hidden, so the player can only accept or decline.
StepOf<bool> ShopShortageController::ShortageProc(int shortage) {
  const auto bought = std::make_shared<bool>(false);
  co_await ShortageProc(shortage, ItemType::NoctaCard, {kNoOwner, [bought] { *bought = true; }},
                        nullptr, nullptr, false, nullptr);
  co_return !*bought;
}

}  // namespace TAVRO::Shop
