#include "shop/trade/shop_trade_controller.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "data/shop/sale_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Shop {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// Frozen while a trade runs, so that the counters count up after it.
void SetHeaderAutoUpdate(bool on, bool isSet) {
  using namespace Common::Header;
  Virtual::SetIsAutoUpdate(on);
  Billing::SetIsAutoUpdate(on);
  AP::SetIsAutoUpdate(on);
  if (!isSet) ChangeItem::SetIsAutoUpdate(on);
}

}  // namespace

COMPONENT(ShopTradeController)

void ShopTradeController::Start(bool isSet, Option given) {
  const auto self = Instance();
  self->option = std::move(given);
  std::exchange(self->Running(isSet), nullptr).Stop();
  self->Running(isSet) = SceneManager::StartCoroutineByInstance(TradeProc(isSet));
}

void ShopTradeController::Trade(Shared<MasterLineup> masterLineup, Action<> onFinish,
                                bool isShopVisible, bool isConfirmModalVisible,
                                Action<bool> onPurchaseFinished) {
  Start(false, {std::move(masterLineup), isShopVisible, isConfirmModalVisible, std::move(onFinish),
                std::move(onPurchaseFinished)});
}

void ShopTradeController::TradeSet(Shared<MasterLineup> masterLineup, Action<> onFinish,
                                   bool isShopVisible, bool isConfirmModalVisible,
                                   Action<bool> onPurchaseFinished) {
  Start(true, {std::move(masterLineup), isShopVisible, isConfirmModalVisible, std::move(onFinish),
               std::move(onPurchaseFinished)});
}

void ShopTradeController::Cleanup() {
  if (!IsExistInstance()) return;
  std::exchange(Instance()->coTradeProc, nullptr).Stop();
  std::exchange(Instance()->coTradeSetProc, nullptr).Stop();
}

void ShopTradeController::EndFlow(bool isSet) {
  SetHeaderAutoUpdate(true, isSet);
  if (const Action<> finish = Instance()->option.onFinish) finish();
}

std::string ShopTradeController::TradeToast(const MasterLineup& lineup,
                                            const std::vector<std::pair<int, int>>& before) {
  std::string text = Format(LocalizeManager::Get("SHOP_GET_MESSAGE"), lineup.lineup_title) + "\n";
  for (const auto& [itemId, count] : before) {
    const auto item = Data::ItemDataManager::Get(itemId);
    if (!item) continue;
    const int now = Data::ItemDataManager::TotalCountByItemId(itemId);
    const bool paid = item->ItemType() == ToInt(Network::ItemType::NoctaCard);
    const std::string key = paid ? "SHOP_GET_REWARD_NUM_2" : "SHOP_GET_REWARD_NUM";
    text += Format(LocalizeManager::Get(key, paid && now != 1), Format("{0:#,0}", count),
                   Format("{0:#,0}", now)) +
            "\n";
  }
  return text;
}

Step ShopTradeController::TradeProc(bool isSet) {
  const Option option = Instance()->option;
  const auto& lineup = option.masterLineup;
  // Without the confirmation dialogs, a trade that asks for one is one the player did not confirm.
  if (!lineup || option.isConfirmModalVisible) {
    EndFlow(isSet);
    co_return;
  }
  SetHeaderAutoUpdate(false, isSet);
  if (!Data::ItemDataManager::IsEnough(lineup->cost_item_id, lineup->cost_count)) {
    SePlayer::PlaySE(SeId::Select);
    const int shortage =
        Data::ItemDataManager::GetShortageCount(lineup->cost_item_id, lineup->cost_count);
    SceneManager::StartCoroutineByInstance(ShortageProc(shortage, isSet));
    co_return;
  }
  SePlayer::PlaySE(SeId::DecideBuy);
  std::vector<std::pair<int, int>> before;
  for (const auto& reward : lineup->reward_item) {
    if (Data::ItemDataManager::Get(reward->item_id))
      before.emplace_back(reward->item_id,
                          Data::ItemDataManager::TotalCountByItemId(reward->item_id));
  }
  const auto succeeded = std::make_shared<bool>(false);
  co_await ApiManager::ShopTrade(lineup->lineup_id,
                                 {kNoOwner, [succeeded](Ref<Network::Api::ShopTrade> request) {
                                    *succeeded = request->IsSuccess();
                                  }});
  if (option.onPurchaseFinished) option.onPurchaseFinished(*succeeded);
  co_await ApiManager::ShopGetList(nullptr, true, true);
  if (*succeeded) {
    Data::SaleDataManager::NoticeEventLimitedSale(lineup->lineup_id);
    Common::ToastCommonManager::SetToastCommon(TradeToast(*lineup, before));
  }
  EndFlow(isSet);
}

Step ShopTradeController::ShortageProc(int shortageCount, bool isSet) {
  const Option option = Instance()->option;
  const auto& lineup = option.masterLineup;
  const bool bought = lineup->cost_type == ToInt(Network::ShopCostType::Product) ||
                      lineup->cost_type == ToInt(Network::ShopCostType::Free);
  const auto cost = bought ? nullptr : Data::ItemDataManager::Get(lineup->cost_item_id);
  const auto master = cost ? cost->MasterData() : nullptr;
  if (master && cost->ItemType() == ToInt(Network::ItemType::NoctaCard)) {
    co_await ShopShortageController::ShortageProc(shortageCount);
  } else if (master) {
    Common::ToastCommonManager::SetToastCommon(
        Format(LocalizeManager::Get("SHOP_SHORTAGE_NOTICE"), master->title));
  }
  EndFlow(isSet);
}

}  // namespace TAVRO::Shop
