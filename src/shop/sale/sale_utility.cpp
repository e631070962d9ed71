/*
 * Runs the purchase and shortage flows that need no sale dialog of their own. A purchase resolves
 * its lineup from cached data, passes the store checks when it is paid in the store, and then
 * hands a freshly made dialog to the buy controller. The shortage flow works out what is missing
 * and reports back when its dialog is done.
 */
#include "shop/sale/sale_utility.h"

#include "content/sound/se_player.h"
#include "data/items/item_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/entry.h"
#include "shop/modal/modal_get.h"
#include "shop/sale/modal_sale.h"
#include "shop/sale/sale_offer_parts.h"
#include "shop/utility/shop_utility.h"

namespace TAVRO::Sale::Utility {
namespace {

using Network::ResponseCache;
using Sale::PassStoreChecks;
using Shop::ShopBuyController;

// The parameters are taken by value because the coroutine goes on using them after it has been
// suspended.
Step Purchase(int lineupId, Ref<GameObject> prefab, Action<> onFinished, bool isSet) {
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  const auto list = ResponseCache::Get<Network::Api::ShopGetList>();
  const auto lineup = list ? list->GetLineup(lineupId, false) : nullptr;
  // The set flag must agree with the lineup, since it also decides the dialog's type: a set given
  // to PurchaseCall ends here before any check or dialog appears.
  if (!master || !lineup || lineup->IsSet() != isSet) co_return;
  // A lineup paid with items needs no checks.
  if (lineup->IsProduct() && !co_await PassStoreChecks(lineup, nullptr)) co_return;
  if (isSet) {
    // The dialog is made only after the checks, so a refused purchase leaves none behind, and the
    // sound plays only once there is a dialog to show.
    const auto dialog = Shop::Utility::InstantiateDialog<Shop::Modal::ModalGetSet>(prefab);
    if (!dialog) co_return;
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBuy);
    co_await ShopBuyController::BuySetProc(dialog, master, std::move(onFinished), nullptr);
  } else {
    const auto dialog = Shop::Utility::InstantiateDialog<Shop::Modal::ModalGet>(prefab);
    if (!dialog) co_return;
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBuy);
    co_await ShopBuyController::BuyProc(dialog, master, std::move(onFinished), nullptr);
  }
}

}  // namespace

Step ShortageProcess(int lineupId, Action<> onFinished) {
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  if (!master) co_return;
  // The shortage is measured against the lineup's present cost, the discounted count that
  // SetOfferPrice shows as the price after.
  const int shortage =
      Data::ItemDataManager::GetShortageCount(master->cost_item_id, master->cost_count);
  const auto cost = Data::ItemDataManager::Get(master->cost_item_id);
  // An item unknown to the client still goes through the flow, with the type Invalid.
  const auto type = cost && cost->MasterData() ? Network::ItemType{cost->MasterData()->item_type}
                                               : Network::ItemType::Invalid;
  // No callbacks are passed for the player's answer; awaiting the flow's end covers OK, cancel and
  // no dialog alike.
  co_await Shop::ShopShortageController::ShortageProc(shortage, type, nullptr, nullptr, nullptr,
                                                      false, nullptr);
  // The shortage step gives its answer before it ends; one that ended with none (no dialog could
  // be shown) has none to come, and waiting for it would leave the sale's buttons dead for good.
  if (onFinished) onFinished();
}

Step PurchaseCall(int lineupId, Ref<GameObject> modalGetPrefab, Action<> onFinished) {
  co_await Purchase(lineupId, std::move(modalGetPrefab), std::move(onFinished), false);
}

Step PurchaseSetCall(int lineupId, Ref<GameObject> modalGetSetPrefab, Action<> onFinished) {
  co_await Purchase(lineupId, std::move(modalGetSetPrefab), std::move(onFinished), true);
}

}  // namespace TAVRO::Sale::Utility
