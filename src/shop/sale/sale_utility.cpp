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

namespace TAVRO::Sale::Utility {
namespace {

using Network::ResponseCache;
using Sale::PassStoreChecks;
using Shop::ShopBuyController;

Step Purchase(int lineupId, Ref<GameObject> prefab, Action<> onFinished, bool isSet) {
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  const auto list = ResponseCache::Get<Network::Api::ShopGetList>();
  const auto lineup = list ? list->GetLineup(lineupId, false) : nullptr;
  if (!master || !lineup || lineup->IsSet() != isSet) co_return;
  // A lineup paid with items needs no checks.
  if (lineup->IsProduct() && !co_await PassStoreChecks(lineup, nullptr)) co_return;
  const Ref<GameObject> clone = prefab ? BehaviourBase::Instantiate(prefab) : nullptr;
  if (!clone) co_return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBuy);
  if (isSet) {
    co_await ShopBuyController::BuySetProc(clone->GetComponent<Shop::Modal::ModalGetSet>(), master,
                                           std::move(onFinished), nullptr);
  } else {
    co_await ShopBuyController::BuyProc(clone->GetComponent<Shop::Modal::ModalGet>(), master,
                                        std::move(onFinished), nullptr);
  }
}

}  // namespace

Step ShortageProcess(int lineupId, Action<> onFinished) {
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  if (!master) co_return;
  const int shortage =
      Data::ItemDataManager::GetShortageCount(master->cost_item_id, master->cost_count);
  const auto cost = Data::ItemDataManager::Get(master->cost_item_id);
  const auto type = cost && cost->MasterData() ? Network::ItemType{cost->MasterData()->item_type}
                                               : Network::ItemType::Invalid;
  const auto answered = MakeShared<bool>(false);
  const Action<> answer{kNoOwner, [answered] { *answered = true; }};
  co_await Shop::ShopShortageController::ShortageProc(shortage, type, answer, answer, nullptr,
                                                      false, nullptr);
  co_await Until([answered] { return *answered; });
  if (onFinished) onFinished();
}

Step PurchaseCall(int lineupId, Ref<GameObject> modalGetPrefab, Action<> onFinished) {
  co_await Purchase(lineupId, std::move(modalGetPrefab), std::move(onFinished), false);
}

Step PurchaseSetCall(int lineupId, Ref<GameObject> modalGetSetPrefab, Action<> onFinished) {
  co_await Purchase(lineupId, std::move(modalGetSetPrefab), std::move(onFinished), true);
}

}  // namespace TAVRO::Sale::Utility
