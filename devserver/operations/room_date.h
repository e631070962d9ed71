// The room dates the player has on offer and has seen.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

/// Called by the story operations for every scenario they end: the end of a date's script marks
/// that date watched in the player's memory box. Any other scenario is ignored.
void RecordRoomDateEnd(Call& call, int scenarioId);

}  // namespace devserver
