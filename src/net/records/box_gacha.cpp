/*
 * Works out how much is left in an event's box gachas by setting the player's drawn counts against
 * the totals in the master row. The per-box counts start from GetBox, and the count for the whole
 * gacha adds them up. Master keeps the row it finds, so a changed master table is seen only after
 * Reset.
 */
#include "net/records/box_gacha.h"

#include "net/response_cache.h"

namespace TAVRO::Network::Response {

Shared<MasterBoxGacha::List> BoxGacha::List::Master() const {
  if (!_master) _master = ResponseCache::Tables().GetBoxGacha(box_gacha_id);
  return _master;
}

int BoxGacha::List::GetBoxNum(int boxId) const {
  const auto found = GetBox(boxId);
  return found ? found->box_no : 0;
}

int BoxGacha::List::GetBoxRemainingNum(int boxId) const {
  const auto drawnBox = GetBox(boxId);
  const auto fullBox = Master() ? Master()->GetBox(boxId) : nullptr;
  if (!drawnBox || !fullBox) return 0;
  int remaining = 0;
  for (const Box::Reward& drawn : EachRow(drawnBox->reward)) {
    // With `max_count` 10 and `get_count` 3 this adds 7; a reward that the master box lacks adds
    // nothing.
    if (const auto full = fullBox->GetReward(drawn.reward_id))
      remaining += full->max_count - drawn.get_count;
  }
  return remaining;
}

int BoxGacha::List::GetAllRemainingCount() const {
  int remaining = 0;
  bool reachedCurrent = false;
  for (const Box& row : EachRow(box)) {
    // Stays true once set: with boxes 1, 2 and 3 and current box 2, boxes 2 and 3 are counted.
    reachedCurrent |= row.box_id == box_id;
    if (reachedCurrent) remaining += GetBoxRemainingNum(row.box_id);
  }
  return remaining;
}

void BoxGacha::List::GetBoxExecutionCount(int boxId, int& drawn, int& held) const {
  drawn = held = 0;
  const auto found = GetBox(boxId);
  if (!found) return;
  const auto master = Master();
  for (const Box::Reward& reward : EachRow(found->reward)) {
    drawn += reward.get_count;
    if (const auto full = master ? master->GetReward(reward.reward_id) : nullptr)
      held += full->max_count;
  }
}

void BoxGacha::Reset() const {
  for (List& row : EachRow(list)) row.Reset();
}

}  // namespace TAVRO::Network::Response
