#pragma once

#include "net/api/present.h"

namespace TAVRO::SceneQuest::UI::Event {

/// What a hunt reward claim came to. A request that did not succeed granted nothing, even when no
/// dialog said so: the rewards stay unclaimed and their buttons stay.
enum class ClaimOutcome { Granted, PeriodOver, Failed };

ClaimOutcome ClaimOutcomeOf(const Network::Api::InfoReceiveHuntEventReward& request);
/// Tells that the rewards can no longer be claimed; it closes by its button.
void OpenExcessPeriodDialog();

}  // namespace TAVRO::SceneQuest::UI::Event
