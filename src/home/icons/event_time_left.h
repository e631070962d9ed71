#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "net/enums/event.h"

namespace TAVRO::Home {

/// When an event icon's offer opens and ends.
struct EventPeriod {
  DateTime start = DateTime::MinValue();
  DateTime end;
};

/// What an event icon's remaining-time label says at one moment, and where the offer stands.
struct EventTimeLeft {
  std::string text;
  Network::EventStatus status = Network::EventStatus::Prerelease;
};

/// The period behind an event icon, from the store of its kind: the released event for an
/// event's hub or group (and for an id the server sent no icon row for), the pop-up unless it
/// is endless, the mission, the gacha, the sale. Nothing for the kinds that show no remaining
/// time, except in the anniversary dialog, which falls back on the event's master row.
std::optional<EventPeriod> FindEventPeriod(int eventId, bool isAnniversary = false);

/// "Starts soon" before the start, whole days from two days on, hours, minutes and seconds
/// below that, and the end text from the end on.
EventTimeLeft DescribeTimeLeft(const EventPeriod& period, DateTime now);

}  // namespace TAVRO::Home
