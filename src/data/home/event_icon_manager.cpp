/*
 * Keeps the event icons in the order of the last record and finds them by event, or by type and
 * target. Set builds new objects each time, so a pointer taken earlier keeps the old row. Lookups
 * of a single icon ignore the closing time, while the two list getters check it at the moment of
 * the call.
 */
#include "data/home/event_icon_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

Rows<EventIconData>& EventIcons() { return Global<Rows<EventIconData>>(); }

}  // namespace

Shared<Response::MasterEvent::List> EventIconData::MasterEvent() const {
  return masterEvent.Get([&] { return CurrentMaster().GetMasterEvent(EventID()); });
}

void EventIconManager::Set(const Response::EventIcon& record) {
  EventIcons().clear();
  for (const auto& row : record.list) EventIcons().push_back(MakeShared<EventIconData>(row));
}

bool EventIconManager::IsNullOfEmptyDatas() { return EventIcons().empty(); }

Shared<EventIconData> EventIconManager::GetIconData(int event_id) {
  return FindFirst(EventIcons(), &EventIconData::EventID, event_id);
}

Shared<EventIconData> EventIconManager::GetIconData(Network::EventIconType type, int id) {
  return FindFirst(EventIcons(), [&](const EventIconData& icon) {
    // The id is compared with the icon's target, not with its event id as in the overload above.
    return Holds(icon.IconType(), type) && icon.TargetID() == id;
  });
}

Shared<EventIconData> EventIconManager::GetIconDataByGachaID(int gacha_id) {
  return GetIconData(Network::EventIconType::Gacha, gacha_id);
}

Rows<EventIconData> EventIconManager::GetIconDatas(Network::EventIconType type) {
  return FilterRows(EventIcons(), [&](const EventIconData& icon) {
    return Holds(icon.IconType(), type) && icon.IsInPeriod();
  });
}

Rows<EventIconData> EventIconManager::GetSortedEventIcons() {
  auto icons = FilterRows(EventIcons(), &EventIconData::IsInPeriod);
  // False sorts before true, so the first half of the pair sends 0 to the end: sort numbers 3, 0
  // and 1 come out as 1, 3, 0.
  SortBy(icons,
         [](const EventIconData& icon) { return std::pair(icon.SortNo() == 0, icon.SortNo()); });
  return icons;
}

}  // namespace TAVRO::Data
