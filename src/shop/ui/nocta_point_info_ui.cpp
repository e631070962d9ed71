/*
 * Splits a pack's NoctaCard rewards into paid and free amounts and shows a line for each side that
 * has any. Set decides whether the panel shows at all, GetRewardCount does the sums from the item
 * and debit-card tables, and SetPointText fills one side.
 */
#include "shop/ui/nocta_point_info_ui.h"

#include "content/localize/localize_manager.h"
#include "net/response_cache.h"
#include "shop/utility/shop_utility.h"

namespace TAVRO::Shop::UI {

using Localize::LocalizeManager;
using Network::ResponseCache;

COMPONENT(NoctaPointInfoUI)

void NoctaPointInfoUI::Set(const Shared<Lineup>& lineup) {
  // Hidden first, so that both early returns below leave it hidden, even when it showed an earlier
  // lineup.
  gameObject()->SetActive(false);
  if (!Utility::IsJpyModeSwitchOne()) return;
  const RewardCount count = GetRewardCount(lineup);
  if (count.paid < 1 && count.free < 1) return;
  gameObject()->SetActive(true);
  // SetPointText only turns a side on, so both are turned off here or a side from the previous
  // lineup would remain.
  SetActive(textCharge, false);
  SetActive(textFree, false);
  SetPointText(count.paid, textCharge, textChargeNum, "SHOP_MODAL_SHORTAGE_REWARD_INFO_PAID");
  SetPointText(count.free, textFree, textFreeNum, "SHOP_MODAL_SHORTAGE_REWARD_INFO_NO_PAID");
}

NoctaPointInfoUI::RewardCount NoctaPointInfoUI::GetRewardCount(const Shared<Lineup>& lineup) {
  RewardCount count;
  if (!lineup) return count;
  const auto& debitCards = ResponseCache::Tables().master_debit_card.list;
  // Amounts add up over the rewards: 100 and 20 paid with 30 free give 120 and 30.
  for (const auto& reward : lineup->reward_item) {
    if (!reward) continue;
    const auto master = ResponseCache::GetMasterItem(reward->item_id);
    if (!master || master->item_type != ToInt(Network::ItemType::NoctaCard)) continue;
    for (const auto& row : debitCards) {
      if (!row || row->item_id != reward->item_id) continue;
      (row->is_paid != 0 ? count.paid : count.free) += reward->count;
      // The first row of the item decides; going on would count the reward again for a second row.
      break;
    }
  }
  return count;
}

void NoctaPointInfoUI::SetPointText(int count, const Ref<Text>& textTitle, const Ref<Text>& textNum,
                                    std::string_view titleLabel) {
  if (count < 1) return;
  SetActive(textTitle, true);
  SetText(textTitle, LocalizeManager::Get(titleLabel));
  // The label's flag is false for exactly 1 and true from 2 up, as counts below 1 have already
  // returned.
  SetText(textNum, Format(LocalizeManager::Get("SHOP_PRODUCT_REWARD_NUM_2", count != 1), count));
}

}  // namespace TAVRO::Shop::UI
