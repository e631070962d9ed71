/*
 * Stores each event's box gacha record under its event id and estimates how many draws its points
 * allow.
 */
#include "data/events/box_gacha_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

KeyedList<BoxGachaData>& BoxGachas() { return Global<KeyedList<BoxGachaData>>(); }

// Reads the master row and its first cost unchecked, so boxes must pass the filter in
// GetExecutableCount first.
int DrawCost(const Response::BoxGacha::List& box) { return box.Master()->cost.front()->need_count; }

}  // namespace

int BoxGachaData::GetExecutableCount() const {
  if (!Data) return 0;
  auto boxes = FilterRows(Data->list, [](const auto& box) {
    return box.IsInPeriod() && box.Master() && !box.Master()->cost.empty();
  });
  SortBy(boxes, DrawCost);
  int points = Data->point;
  int total = 0;
  for (const auto& box : boxes) {
    const int cost = DrawCost(*box);
    // A free box counts as no draws, which also avoids dividing by zero. With 100 points, a box at
    // 10 with 3 left gives 3 draws and leaves 70; one at 30 with 5 left then gives 2, so the total
    // is 5.
    const int draws = std::min(cost != 0 ? points / cost : 0, box->GetAllRemainingCount());
    points -= draws * cost;
    total += draws;
    if (points <= cost) break;
  }
  return total;
}

void BoxGachaDataManager::Set(int eventId, const Shared<Response::BoxGacha>& data) {
  // A reply that leaves the record out holds an empty one, which is no record either.
  if (data && data->IsSent()) BoxGachas().Upsert(eventId, data);
}

Shared<BoxGachaData> BoxGachaDataManager::Get(int eventId) { return BoxGachas().Find(eventId); }

void BoxGachaDataManager::Clear() { BoxGachas().Clear(); }

}  // namespace TAVRO::Data
