/*
 * Works out how a gacha mode is paid for by joining its costs with the item data and the gacha
 * ticket table.
 */
#include "net/master/master_gacha.h"

#include "data/items/item_data_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Network::Response {

bool MasterGacha::List::Mode::IsVirtual() const {
  // One matching cost is enough, wherever it stands in the list. A cost whose item can't be found
  // doesn't count as a match.
  return HasRow(cost, [](const Cost& row) {
    const auto item = Data::ItemDataManager::Get(row.item_id);
    return item && Holds(item->ItemType(), ItemType::Virtual);
  });
}

static GachaModeFilterType FilterOfTicket(const MasterGachaItem::List& ticket) {
  switch (static_cast<GachaItemType>(ticket.type)) {
    case GachaItemType::SSR:
      return GachaModeFilterType::SSR;
    case GachaItemType::UR:
      return GachaModeFilterType::UR;
    case GachaItemType::URPlus:
      return GachaModeFilterType::URPlus;
    default:
      return GachaModeFilterType::None;
  }
}

// If the first cost is an SSR ticket, the result is SSR when gacha_mode_filter_type is also SSR,
// and None when that field says UR.
GachaModeFilterType MasterGacha::List::Mode::GachaModeFilterType() const {
  const auto firstCost = FirstCost();
  const auto ticket =
      firstCost ? ResponseCache::Tables().GetGachaItem(firstCost->item_id) : nullptr;
  const bool agrees = ticket && Holds(gacha_mode_filter_type, FilterOfTicket(*ticket));
  // The enum needs its namespace here, because inside this method the bare name means the method.
  return agrees ? FilterOfTicket(*ticket) : Network::GachaModeFilterType::None;
}

}  // namespace TAVRO::Network::Response
