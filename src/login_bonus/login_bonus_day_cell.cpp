/*
 * Shows one reward row as a day cell and keeps that row, so that SetReceived can later update both
 * the record and the stamp. Init must come first, as SetReceived writes through the row.
 */
#include "login_bonus/login_bonus_day_cell.h"

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"

namespace TAVRO::SceneLoginBonus {

COMPONENT(LoginBonusDayCell)

void LoginBonusDayCell::Init(const Reward& row, bool isToday) {
  reward = row;
  SetText(dayText, Format(Localize::LocalizeManager::Get("LOGIN_BONUS_DAY_FMT"), row->reward_no));
  const auto& items = row->reward_item;
  if (!items.empty() && items[0]) {
    item->Init(items[0]->item_id, items[0]->count);
    // Its details would open over a dialog that waits for one tap.
    item->IsEnableViewItemInfo = false;
  }
  SetActive(todayFrame, isToday);
  SetActive(richMark, row->IsRich());
  SetActive(receivedStamp, row->IsGet());
}

void LoginBonusDayCell::SetReceived(bool animate) {
  // The row is shared, so its other holders see the day as received too.
  reward->is_get = 1;
  SetActive(receivedStamp, true);
  if (animate && stampAnim) stampAnim->Play("Stamp_In");
}

}  // namespace TAVRO::SceneLoginBonus
