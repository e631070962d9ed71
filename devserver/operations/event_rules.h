// Which events' rule pages each player has seen, so that they open by themselves only once.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

/// Notes that the player has seen the event's rule pages.
void ViewEventRules(Call& call, int eventId);
/// Whether the player has seen them.
bool HasViewedEventRules(Call& call, int eventId);

}  // namespace devserver
