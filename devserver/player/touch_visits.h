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

/// A won battle offers a visit of the leader of the team that danced (or of another character who
/// can be met): met at once when the battle drew a meeting, else dropping by the home later. The
/// first tutorial's battle offers its lesson visit. Nothing while a visit is offered or under way.
void OfferVisitAfterBattle(Call& call, bool won, bool meetingDrawn);

/// With TAVRO_OFFER_VISIT set to a suggestion id, a player without a visit offered or under way
/// is offered that one: a way into a visit without playing a battle first.
void OfferDeveloperVisit(Call& call, PlaySaves& saves);

}  // namespace devserver
