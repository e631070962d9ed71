#include "dance_battle/result/card_status_data.h"

#include "data/store_support.h"

namespace TAVRO::SceneBattle::Result {

CardStatusData CardStatusData::Of(const Data::CardData& card) {
  const auto& row = card.row();
  const auto step = Data::CurrentMaster().GetMasterCardLvFromLv(row.level);
  const int need = step ? step->need_exp : 0;
  const int inLevel = row.level < row.max_level ? std::max(0, need - row.next_need_exp) : 0;
  return {row.card_id, row.level, row.max_level, inLevel, row.next_need_exp};
}

}  // namespace TAVRO::SceneBattle::Result
