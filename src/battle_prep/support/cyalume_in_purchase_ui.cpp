/*
 * Fills a product card from a shop lineup and runs the purchase behind its button. A press
 * compares the cost with the NoctaCard total held: a shortage goes to the shop's shortage flow,
 * otherwise the trade coroutine starts. The before and after events bracket that trade, and the
 * have-count event fires between them. The item's name and amount are kept from Initialize for the
 * closing toast.
 */
#include "battle_prep/support/cyalume_in_purchase_ui.h"

#include "battle_prep/support/support_item_info.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/items/item_data_manager.h"
#include "net/enums/shop.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "shop/ui/product_ui.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneQuest::UI {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

COMPONENT(SceneQuest::UI::CyalumeInPurchaseUI)

void CyalumeInPurchaseUI::Initialize(Shared<Lineup> lineup, Shared<MasterLineup> lineupMaster,
                                     Action<> onUpdateHaveNum) {
  // MarkCharacter uses productUI without a check of its own, so this return also guards the call
  // at the end.
  if (!productUI || !lineupMaster) return;
  productUI->Init(lineup, lineupMaster, {this, &CyalumeInPurchaseUI::OnButton}, false, true);
  const auto& rewards = lineupMaster->reward_item;
  const auto first = rewards.empty() ? nullptr : rewards.front();
  // The first reward alone stands for the pack: its count and title fill the toast, and its item
  // id picks the mark.
  if (first) buyNum = first->count;
  lineupID = lineupMaster->lineup_id;
  consumeNum = lineupMaster->cost_count;
  if (onUpdateHaveNum) updateHaveNumEvent = std::move(onUpdateHaveNum);
  if (!first) return;
  const auto item = Data::ItemDataManager::Get(first->item_id);
  const auto master = item ? item->MasterData() : nullptr;
  if (master) buyItemName = master->title;
  MarkCharacter(first->item_id);
}

// A pack for everyone gets the large sparkle and its mark; one of the character chosen the small.
void CyalumeInPurchaseUI::MarkCharacter(int itemId) {
  const auto& rows = Network::ResponseCache::Tables().master_support_item.list;
  if (rows.IsNull()) return;
  SetActive(charaObj, true);
  productUI->EnableParticleS(false);
  productUI->EnableParticleL(false);
  // An everyone row ends the search, while a row of the chosen character lets it go on, so a later
  // everyone row for the same item still wins. With neither, both sparkles stay off.
  for (const auto& row : rows) {
    if (row->item_id != itemId) continue;
    if (!Network::ResponseCache::GetMasterCharacterFromId(row->character_id)) {
      SetActive(mark_ALL, true);
      productUI->EnableParticleL(true);
      productUI->EnableParticleS(false);
      return;
    }
    if (row->character_id == SupportItemInfo::SupportItemInfo::SelectCharaID()) {
      SetActive(mark_ALL, false);
      productUI->EnableParticleS(true);
      productUI->EnableParticleL(false);
    }
  }
}

void CyalumeInPurchaseUI::UpdateHaveNum() {
  if (productUI) productUI->UpdateInfo();
}

void CyalumeInPurchaseUI::OnButton() {
  const int held = Data::ItemDataManager::TotalCountByItemType(Network::ItemType::NoctaCard);
  const int shortage = consumeNum - held;
  // With a cost of 50 and 30 held the shortage is 20; holding exactly 50 gives 0 and goes on to
  // the trade.
  if (shortage > 0) {
    SupplyItem(shortage);
    return;
  }
  if (beforePurchaseEvent) beforePurchaseEvent();
  StartCoroutine(TradeCyalume());
}

void CyalumeInPurchaseUI::SupplyItem(int difference) { StartCoroutine(Shortage(difference)); }

Step CyalumeInPurchaseUI::Shortage(int difference) {
  co_await Shop::ShopShortageController::ShortageProc(difference, Network::ItemType::NoctaCard,
                                                      nullptr, nullptr, nullptr, true, nullptr);
}

Step CyalumeInPurchaseUI::TradeCyalume() {
  SePlayer::PlaySE(SeId::DecideBuy);
  // Held by shared pointer because the callback has no owner and keeps its own copy; a null
  // request leaves the value false.
  auto succeeded = std::make_shared<bool>(false);
  co_await Shop::ApiManager::ShopTrade(
      lineupID, {kNoOwner, [succeeded](Ref<Network::Api::ShopTrade> request) {
                   *succeeded = request && request->IsSuccess();
                 }});
  if (updateHaveNumEvent) updateHaveNumEvent();
  // A refused trade brought nothing: its failure dialog has said so.
  if (*succeeded)
    Common::ToastCommonManager::SetToastCommon(
        Format(Localize::LocalizeManager::Get("COMMON_SHOP_GET_MESSAGE"), buyItemName, buyNum));
  // Runs after a refused trade as well, since the owner unlocks itself here.
  if (afterPurchaseEvent) afterPurchaseEvent();
}

}  // namespace TAVRO::SceneQuest::UI
