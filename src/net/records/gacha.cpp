/*
 * Decides which gacha modes can still be drawn, and which of those draws are free. The limits come
 * from the master tables, while counts and times come from the reply.
 */
#include "net/records/gacha.h"

#include "data/events/user_birthday_event_data_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Network::Response {

bool Gacha::List::TypeGacha::Mode::IsRemaining() const {
  const auto master = ResponseCache::Tables().GetGachaMode(id);
  if (!master) return false;
  // A max_count below 1 means there is no limit.
  if (master->max_count < 1) return true;
  constexpr int kMultiDrawSize = 10;
  // A count of 30 in a ten-draw mode is 3 uses, but 30 uses in a Single mode.
  const int used = Holds(master->mode_type, GachaModeType::Single) ? count : count / kMultiDrawSize;
  return used < master->max_count;
}

bool Gacha::List::TypeGacha::Mode::IsFreeRecoverying() const {
  return !end.empty() && !HasCome(end) && IsRemaining();
}

bool Gacha::List::TypeGacha::Mode::IsCountFreeRelease(bool notice) const {
  return !close.empty() && !HasCome(close) && (notice || is_view != 0);
}

bool Gacha::List::TypeGacha::IsEventBirthday() const {
  const auto birthday = Data::UserBirthdayEventDataManager::Get();
  return birthday && birthday->gacha_id == id;
}

bool Gacha::List::TypeGacha::IsFreeContains() const {
  return HasRow(mode, [](const Mode& row) {
    if (row.IsCountFree()) return row.is_valid != 0;
    // Both tests are needed: once the limit is used up IsFreeRecoverying() is false as well, so
    // alone it would let a spent mode pass as free.
    if (row.IsRepeatFree()) return !row.IsFreeRecoverying() && row.IsRemaining();
    return row.IsFirstFreeValid();
  });
}

Shared<Gacha::List::TypeGacha> Gacha::Get(int gachaId) const {
  return FindInRows(list, [&](const List& group) {
    return FindRow(group.type_gacha, &List::TypeGacha::id, gachaId);
  });
}

}  // namespace TAVRO::Network::Response
