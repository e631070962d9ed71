#pragma once

#include "data/rows.h"
#include "net/records/box_gacha.h"

namespace TAVRO::Data {

/// The box gachas of one event.
struct BoxGachaData : RowView<Response::BoxGacha> {
  using RowView::RowView;

  /// How many draws the held points pay for, cheapest box first.
  int GetExecutableCount() const;
};

/// The box gachas by event id. They survive a restart.
class BoxGachaDataManager {
 public:
  /// A null record leaves the entry as it is.
  static void Set(int eventId, const Shared<Response::BoxGacha>& data);
  static Shared<BoxGachaData> Get(int eventId);
  static void Clear();
};

}  // namespace TAVRO::Data
