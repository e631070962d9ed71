#pragma once

#include <vector>

#include "net/api/present.h"

namespace TAVRO::SceneQuest::UI::Event {

/// Claims hunt rewards under the loading overlay. True only when the server granted them: a
/// request that did not succeed granted nothing, even when no dialog said so, and a claim past
/// the term opens the dialog that says so.
StepOf<bool> ClaimHuntRewards(
    std::vector<Network::Api::InfoReceiveHuntEventReward::HuntEventReward> rewards);

}  // namespace TAVRO::SceneQuest::UI::Event
