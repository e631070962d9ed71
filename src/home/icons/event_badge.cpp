/*
 * Finds the badge of an event icon by going from the event id to its icon row, and from the row's
 * type to the store that knows the count. Two ids stand for icons without a row and are dealt with
 * before the lookup. Counts are computed at each call, and missing data gives 0. Hubs add up real
 * amounts, while the other kinds answer just 0 or 1.
 */
#include "home/icons/event_badge.h"

#include <algorithm>

#include "core/time/game_timer.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "net/api/event.h"
#include "net/response_cache.h"

namespace TAVRO::Home {
namespace {

using Data::EventIconManager;
using Network::EventIconType;
using Extend = EventIconManager::ExtendEventIconType;

int EventTopBadge(int eventId) {
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  // The hub counts nothing until its event's data is there.
  if (!event || !event->Data) return 0;
  int count = event->AllCanGetHantRewardNum();
  if (event->IsBoxGacha()) {
    // Draws are added to the rewards, so 3 rewards and 2 draws give 5; without box data the
    // rewards stand alone.
    if (const auto box = Data::BoxGachaDataManager::Get(eventId))
      count += box->GetExecutableCount();
  }
  return count;
}

int GachaBadge(int gachaId) {
  const auto gacha = Data::GachaDataManager::Get(gachaId, false);
  // A gacha that is not on display gets no badge, even if it holds a free draw.
  if (!gacha || !gacha->Data || !gacha->IsDisplay()) return 0;
  return gacha->Data->IsFreeContains() ? 1 : 0;
}

int RevivalGachaBadge() {
  const auto revivals = Data::GachaDataManager::GetRevivals();
  return std::ranges::any_of(revivals,
                             [](const auto& gacha) { return gacha->Data && gacha->Data->IsNew(); })
             ? 1
             : 0;
}

/// A past event has reached its re-run date and the player has not been told of it yet.
int WanderlingBadge() {
  const auto reply = Network::ResponseCache::Get<Network::Api::EventGetRevivalList>();
  if (!reply || !reply->revival_event) return 0;
  // Read once, so that every event in the list is held against the same moment.
  const DateTime now = App::GameTimer::Now();
  return std::ranges::any_of(reply->revival_event->list,
                             [now](const auto& event) {
                               return event && event->is_new != 1 &&
                                      event->RevivalDatetime() <= now;
                             })
             ? 1
             : 0;
}

}  // namespace

bool IsReRunEvent(int eventId) {
  const auto icon = EventIconManager::GetIconData(eventId);
  // Other icon types can carry an event id too, so the type is checked before the event's status
  // is looked at.
  if (!icon || icon->IconType() != ToInt(EventIconType::EventTop)) return false;
  const auto event = Data::EventDataManager::GetByEventID(icon->EventID());
  if (!event || !event->Data) return false;
  // Both the open and the closed phase of a re-run count, so the mark stays on after the release
  // phase ends.
  const int status = event->Data->status;
  return status == ToInt(Network::EventStatus::RevivalRelease) ||
         status == ToInt(Network::EventStatus::RevivalClose);
}

int GetEventBadgeCount(int eventId) {
  // The two icons the home makes itself have no row of the server's.
  if (eventId == EventIconManager::WanderlingEventId) return WanderlingBadge();
  if (eventId == EventIconManager::RivivalGachaEventId) return RevivalGachaBadge();
  const auto icon = EventIconManager::GetIconData(eventId);
  if (!icon || !icon->Data) return 0;
  const int type = icon->IconType();
  // The id looked up depends on the type: a hub uses the row's event id, a gacha the row's target
  // id.
  if (type == ToInt(EventIconType::EventTop)) return EventTopBadge(icon->EventID());
  if (type == ToInt(EventIconType::Gacha)) return GachaBadge(icon->TargetID());
  // Re-run gachas can also come as a row of this type under another id; they get the same badge as
  // the fixed id above.
  if (type == static_cast<int>(Extend::RevivalGacha)) return RevivalGachaBadge();
  return 0;
}

bool IsEventMarkBadge(int eventId) {
  // Must come before the lookup, which would answer false for an id without a row.
  if (eventId == EventIconManager::WanderlingEventId ||
      eventId == EventIconManager::RivivalGachaEventId)
    return true;
  const auto icon = EventIconManager::GetIconData(eventId);
  if (!icon) return false;
  const int type = icon->IconType();
  return type == static_cast<int>(Extend::Wanderling) ||
         type == static_cast<int>(Extend::RevivalGacha);
}

}  // namespace TAVRO::Home
