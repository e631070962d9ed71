// The calls the player has had, as the phone's history shows them.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

/// Called by the story operations for every scenario they start or end: a call's scenario goes
/// into the history as answered when it starts, and as finished when it ends without a skip.
/// Any other scenario is ignored.
void RecordPhoneCall(Call& call, int scenarioId, bool bFinished);

}  // namespace devserver
