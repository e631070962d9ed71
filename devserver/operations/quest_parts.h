// The part save's side of a battle, for the battle start and report of the preparation and the
// battle.
#pragma once

#include "devserver/api/call.h"
#include "net/api/quest.h"

namespace devserver {

/// Marks the battle of the part under way begun, with its team and items. Refuses a part that is
/// not under way, has no battle or whose battle has begun already.
void BeginPartBattle(Call& call, const Api::QuestStartBattle::PostData& body);

/// Marks the battle of the part under way ended and copies the whole part save into `reply`;
/// false, changing nothing, when `partId` is not the part under way.
bool EndPartBattle(Call& call, int partId, bool won, Response::PartSave& reply);

}  // namespace devserver
