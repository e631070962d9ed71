// The touch visits a player has had, and the one a developer offers by hand.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

struct PlaySaves;

struct TouchVisits {
  static constexpr std::string_view kDocument = "touch_visits";
  /// Visits brought to their end; it decides the kind of the next closing present.
  int finished = 0;
  FIELDS(TouchVisits, finished)
};

/// With TAVRO_OFFER_VISIT set to a suggestion id, a player without a visit offered or under way
/// is offered that one: the way into a visit before a battle offers one.
void OfferDeveloperVisit(Call& call, PlaySaves& saves);

}  // namespace devserver
