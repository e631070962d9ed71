// The badges of the event icons.
#include <algorithm>

#include "core/time/game_timer.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/store_support.h"
#include "home/events/event_list_ui.h"
#include "home/icons/event_menu_ui.h"
#include "net/api/event.h"
#include "net/api/mission.h"
#include "net/master/master_tables.h"
#include "net/response_cache.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
namespace {

using Data::EventIconManager;
using Network::EventIconType;
using Extend = EventIconManager::ExtendEventIconType;

int EventTopBadge(int eventId) {
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  // The event is unknown to the store, or known without its data: no badge.
  if (!event || !event->Data) return 0;
  int count = event->AllCanGetHantRewardNum();
  // A box gacha event adds its box's count to the rewards, so 3 rewards and 2 from the box show as
  // 5. A box missing from the store adds nothing.
  if (event->IsBoxGacha()) {
    if (const auto box = Data::BoxGachaDataManager::Get(eventId))
      count += box->GetExecutableCount();
  }
  return count;
}

int MissionBadge(int missionId) {
  // True leaves out a cooperation not yet joined, which then counts 0 like a mission that is not
  // in the list.
  const auto mission = EventMenuUI::GetMission(missionId, true);
  if (!mission) return 0;
  // Counts the orders whose status is exactly 1: statuses 1, 0, 1, 2 give 2. Null entries are
  // skipped.
  return static_cast<int>(std::ranges::count_if(
      mission->order, [](const auto& order) { return order && order->mission_status == 1; }));
}

int GachaBadge(int gachaId) {
  const auto gacha = Data::GachaDataManager::Get(gachaId, false);
  if (!gacha || !gacha->Data || !gacha->IsDisplay()) return 0;
  // At most 1, since the badge tells that something free is there and not how much of it.
  return gacha->Data->IsFreeContains() ? 1 : 0;
}

/// The grouped events count only while the list that shows them is there.
int EventGroupBadge(const Data::EventIconData& icon) {
  if (!EventList::EventListUI::Instance()) return 0;
  int count = 0;
  // Each member goes back through GetBadgeCount, so a group inside a group is summed too. The rows
  // must therefore never lead back to a group already being counted, or the calls would not end.
  for (const auto& member : icon.Data->event_group) {
    if (member) count += EventMenuUI::GetBadgeCount(member->id);
  }
  return count;
}

/// A past event has reached its re-run date and the player has not been told of it yet.
int WanderlingBadge() {
  // Reads the cached answer, so the badge stays 0 until that list has been received.
  const auto reply = Network::ResponseCache::Get<Network::Api::EventGetRevivalList>();
  if (!reply || !reply->revival_event) return 0;
  // Taken once, so that all the events are judged against the same moment; one whose date equals
  // it counts as reached.
  const DateTime now = App::GameTimer::Now();
  return std::ranges::any_of(reply->revival_event->list,
                             [now](const auto& event) {
                               return event && event->is_new != 1 &&
                                      event->RevivalDatetime() <= now;
                             })
             ? 1
             : 0;
}

int RevivalGachaBadge() {
  const auto revivals = Data::GachaDataManager::GetRevivals();
  // One new gacha is enough: the result is 0 or 1 because this kind's badge is drawn without a
  // number.
  return std::ranges::any_of(revivals,
                             [](const auto& gacha) { return gacha->Data && gacha->Data->IsNew(); })
             ? 1
             : 0;
}

}  // namespace

// Searches the cached mission list and gives null when there is no answer yet or no row of that
// id. The badge passes true for `bBadge`; the countdown and the anniversary step pass false, as
// they need the row whether or not the player has joined.
Shared<Network::Response::Mission::List> EventMenuUI::GetMission(int mission_id, bool bBadge) {
  const auto reply = Network::ResponseCache::Get<Network::Api::InfoGetMissionList>();
  if (!reply || !reply->mission) return nullptr;
  const auto& list = reply->mission->list;
  const auto found = std::ranges::find_if(
      list, [mission_id](const auto& row) { return row && row->mission_id == mission_id; });
  if (found == list.end()) return nullptr;
  if (bBadge && (*found)->is_join == 0) {
    // The type stands in the master table, not in the list's row. When the master row is missing
    // the mission is kept.
    const auto master = Data::CurrentMaster().GetMission(mission_id);
    if (master && master->mission_type == ToInt(Network::MissionType::Cooperation)) return nullptr;
  }
  return *found;
}

int EventMenuUI::GetBadgeCount(int id) {
  // The two icons the home makes itself have no row of the server's: looked up there, they would
  // always count 0 and their "!" would never show.
  if (id == EventIconManager::WanderlingEventId) return WanderlingBadge();
  if (id == EventIconManager::RivivalGachaEventId) return RevivalGachaBadge();
  const auto icon = EventIconManager::GetIconData(id);
  if (!icon || !icon->Data) return 0;
  // Pop-ups, sales, links and birthdays have no case here and so count 0.
  switch (icon->IconType()) {
    case ToInt(EventIconType::EventTop):
      return EventTopBadge(icon->EventID());
    case ToInt(EventIconType::Mission):
      return MissionBadge(icon->TargetID());
    case ToInt(EventIconType::Gacha):
      return GachaBadge(icon->TargetID());
    case ToInt(EventIconType::EventGroup):
      return EventGroupBadge(*icon);
    case static_cast<int>(Extend::Wanderling):
      return WanderlingBadge();
    case static_cast<int>(Extend::RevivalGacha):
      return RevivalGachaBadge();
    default:
      return 0;
  }
}

// The style comes from the bound row and the count from `id`, so the two agree only when `id` is
// this icon's own event, as both callers pass it. The style is set here, before the callers hand
// the result to SetBadgeCount.
int EventMenuUI::CalcBadgeCount(int id) {
  if (iconData && iconData->Data) {
    switch (iconData->IconType()) {
      case ToInt(EventIconType::EventTop):
        SetIsDrawNumber(true);
        // Done with the badge so that the re-run sign follows `hidden` at each recount.
        SetActiveReproduce(!hidden);
        break;
      case ToInt(EventIconType::Mission):
      case ToInt(EventIconType::Gacha):
      case ToInt(EventIconType::EventGroup):
        SetIsDrawNumber(true);
        break;
      case static_cast<int>(Extend::Wanderling):
      case static_cast<int>(Extend::RevivalGacha):
        SetIsDrawNumber(false);
        break;
      default:
        // Other kinds keep whatever style was set before.
        break;
    }
  }
  return GetBadgeCount(id);
}

// Goes straight to the static count, since a const getter must not touch the badge's style.
int EventMenuUI::BadgeCount() const { return GetBadgeCount(eventID); }

void EventMenuUI::_UpdatePlayableInfo() { SetBadgeCount(CalcBadgeCount(eventID)); }

}  // namespace TAVRO::SceneHome::UI::MenuIcon
