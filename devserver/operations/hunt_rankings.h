// The live rankings of the point hunts: every player who holds points of a hunt, by points, the
// sample's other players among them.
#pragma once

#include "devserver/api/call.h"
#include "net/records/ranking.h"

namespace devserver {

/// The item whose count is the hunt's points; 0 for an event without one.
int HuntItemOf(Call& call, int eventId);
/// Whether the hunt of that event is released with rank ranges.
bool HasLiveRanking(Call& call, int eventId);
/// The player's place; 0 while the player holds no points.
int LiveHuntRank(Call& call, int eventId);
/// One range of the ranking (`rankingNo`), or with `friends` the player and his friends.
void FillLiveRanking(Call& call, int eventId, int rankingNo, bool friends,
                     Response::Ranking& record);

}  // namespace devserver
