// The box gachas that events hold, for the operations that tell of an event.
#pragma once

#include "devserver/api/call.h"
#include "net/records/box_gacha.h"

namespace devserver {

/// The player's boxes of the event's box gachas; none when the event holds none.
Shared<Response::BoxGacha> EventBoxGacha(Call& call, int eventId);

}  // namespace devserver
