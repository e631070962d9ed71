/*
 * Works out how long an offer still runs, in two parts. FindEventPeriod takes the start and end
 * from the store that belongs to the row's kind, and DescribeTimeLeft turns them and a given
 * moment into a text and a status. The icon's countdown finds the period once and describes it
 * each frame. No period means there is nothing to count, which is not the same as a period that
 * has ended.
 */
#include "home/icons/event_time_left.h"

#include "content/localize/localize_manager.h"
#include "data/events/event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/home/popup_data_manager.h"
#include "data/shop/sale_data_manager.h"
#include "data/store_support.h"
#include "home/icons/event_menu_ui.h"
#include "net/master/master_tables.h"

namespace TAVRO::Home {
namespace {

using Localize::LocalizeManager;
using Network::EventIconType;
using Network::EventStatus;

// Below this many days the text changes from whole days to hours, minutes and seconds.
constexpr int kWholeDaysFrom = 2;

std::optional<EventPeriod> ReleasedEventPeriod(int eventId) {
  const auto event = Data::EventDataManager::GetByEventID(eventId);
  if (!event || !event->Data || event->Data->end.empty()) return std::nullopt;
  return EventPeriod{event->Data->Start(), event->Data->End()};
}

// For kinds whose start is not looked at: with the earliest possible start, DescribeTimeLeft can
// never call the offer a prerelease.
std::optional<EventPeriod> EndsAt(DateTime end) { return EventPeriod{DateTime::MinValue(), end}; }

std::optional<EventPeriod> PeriodOfKind(const Data::EventIconData& icon) {
  const int target = icon.TargetID();
  switch (EventIconType{icon.IconType()}) {
    case EventIconType::EventTop:
    case EventIconType::EventGroup:
      // Hubs and groups are events themselves, so they go by the event's id and not by the row's
      // target.
      return ReleasedEventPeriod(icon.EventID());
    case EventIconType::Popup: {
      const auto popup = Data::PopupDataManager::Get(target);
      if (!popup || !popup->Data || popup->IsEndLess()) return std::nullopt;
      return EndsAt(popup->EndTime());
    }
    case EventIconType::Mission: {
      // False, so that a cooperation shows its remaining time before the player has joined it.
      const auto mission = SceneHome::UI::MenuIcon::EventMenuUI::GetMission(target, false);
      if (!mission || mission->close.empty()) return std::nullopt;
      return EventPeriod{mission->Release(), mission->Close()};
    }
    case EventIconType::Gacha: {
      const auto gacha = Data::GachaDataManager::Get(target, false);
      if (!gacha || !gacha->Data || gacha->Data->end.empty()) return std::nullopt;
      return EndsAt(gacha->Data->End());
    }
    case EventIconType::Sale: {
      const auto sale = Data::SaleDataManager::Get(target);
      if (!sale || !sale->Data || sale->Data->close.empty()) return std::nullopt;
      return EndsAt(sale->Data->Close());
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<EventPeriod> FindEventPeriod(int eventId, bool isAnniversary) {
  const auto icon = Data::EventIconManager::GetIconData(eventId);
  // A released event without a row counts down only when it has an end, as an event's row does:
  // an end left empty reads as the present moment, and its icon would say it had ended.
  auto period = icon && icon->Data ? PeriodOfKind(*icon) : ReleasedEventPeriod(eventId);
  // A period that was found is kept even if it is already over; the master row serves only where
  // there is none, as for a web link.
  if (period || !isAnniversary) return period;
  // The anniversary dialog shows every offer's period, from the event's master row at least.
  const auto master = Data::CurrentMaster().GetMasterEvent(eventId);
  if (!master) return std::nullopt;
  return EventPeriod{master->Start(), master->End()};
}

EventTimeLeft DescribeTimeLeft(const EventPeriod& period, DateTime now) {
  // The start itself already counts as running, while at the exact end nothing is left and the
  // status is Close.
  if (now < period.start)
    return {LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_START"), EventStatus::Prerelease};
  const TimeSpan left = period.end - now;
  const auto format = [](std::string_view key, auto... values) {
    return fmt::format(fmt::runtime(LocalizeManager::Get(key)), values...);
  };
  // The fraction is cut off: 2.9 days left reads as 2.
  if (left.TotalDays() >= kWholeDaysFrom)
    return {format("HOME_APP_EVENT_LEFTTIME_DAYS", static_cast<int>(left.TotalDays())),
            EventStatus::Release};
  if (left.TotalSeconds() > 0) {
    // Hours are not wrapped at 24: 93784 seconds give 26, 3 and 4, and just under two days gives
    // 47 hours. A last half second reads as 0, 0, 0 but is still Release.
    const auto seconds = static_cast<long long>(left.TotalSeconds());
    return {
        format("HOME_APP_EVENT_LEFTTIME_TIMES", seconds / 3600, seconds / 60 % 60, seconds % 60),
        EventStatus::Release};
  }
  return {LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_END"), EventStatus::Close};
}

}  // namespace TAVRO::Home
