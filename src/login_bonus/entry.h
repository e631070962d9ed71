#pragma once

#include <string_view>

#include "net/api/present.h"
#include "net/enums/request.h"

/// The daily login bonus, as the home calls it. In this version each bonus with a reward waiting
/// today is shown as a dialog over the home, which claims the reward; there is no scene of its own.
namespace TAVRO::SceneLoginBonus {

using ListReply = Shared<Network::Api::InfoGetLoginBonusList::ResponseData>;

/// Asks for the list of login bonuses, at most once per hour of the game clock; none when the
/// request was held back. A failed request counts for its hour all the same.
StepOf<ListReply> RequestInfoGetLoginBonusList(bool enable_loading, Network::QueueType queueType);
/// The next request is sent whatever the clock reads.
void ResetLastLoginBonusTime();

/// Shows, one after another, every bonus of the reply whose reward of today is still to be
/// received, and ends once the last is closed. Input is left off, as the caller turns it on.
Step PlayLoginBonus(ListReply response);

/// The place of a bonus of that kind in the day's order: beginner and comeback bonuses first, the
/// player's birthday last. Negative for a kind that is not shown.
int PlayOrderOf(int login_bonus_type);

}  // namespace TAVRO::SceneLoginBonus
