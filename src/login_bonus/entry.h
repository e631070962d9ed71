#pragma once

#include <string_view>

#include "net/api/present.h"
#include "net/enums/request.h"

/// The daily login bonus, as the home calls it: the list is asked for at most once an hour, and a
/// list with a reward waiting today opens the login bonus scene over the home.
namespace TAVRO::SceneLoginBonus {

using ListReply = Shared<Network::Api::InfoGetLoginBonusList::ResponseData>;

/// Asks for the list of login bonuses, at most once per hour of the game clock; none when the
/// request was held back. A failed request counts for its hour all the same.
StepOf<ListReply> RequestInfoGetLoginBonusList(bool enable_loading, Network::QueueType queueType);
/// The next request is sent whatever the clock reads.
void ResetLastLoginBonusTime();

/// Opens the login bonus scene when the reply holds a reward waiting today, and ends once the
/// scene is on its way; the scene plays each such bonus and goes back home. Without one, nothing
/// opens. Input is left off either way, as the caller turns it on.
Step PlayLoginBonus(ListReply response);

/// Run once, the next time a bonus's line has slid in; the home sets it to come in beside it.
Action<>& OnFinishedLineInOneShot();

/// The place of a bonus of that kind in the day's order: beginner and comeback bonuses first, the
/// player's birthday last. Negative for a kind that is not shown.
int PlayOrderOf(int login_bonus_type);

}  // namespace TAVRO::SceneLoginBonus
