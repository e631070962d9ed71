#pragma once

namespace TAVRO::Home {

/// The count on an event icon, from the store of its kind: an event hub's reachable hunt
/// rewards and payable box draws, a gacha's free draw, a past event
/// whose re-run has come, a new re-run gacha. 0 without an icon row.
int GetEventBadgeCount(int eventId);

/// The icons that say "!" rather than a number.
bool IsEventMarkBadge(int eventId);

/// An event hub's icon whose event is being run again: it wears the re-run mark.
bool IsReRunEvent(int eventId);

}  // namespace TAVRO::Home
