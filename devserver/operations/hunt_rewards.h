// The rewards of the point hunts that each player has taken.
#pragma once

#include "devserver/api/call.h"
#include "net/records/event.h"

namespace devserver {

/// Marks the rewards of the event's hunt that the player has taken, and only those.
void MarkTakenHuntRewards(Call& call, Response::ReleaseEvent::List& event);

}  // namespace devserver
