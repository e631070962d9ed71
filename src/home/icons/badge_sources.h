#pragma once

#include <optional>

#include "net/enums/home.h"

namespace TAVRO::Home {

/// What an app's badge counts, from the stores; nothing for an app whose badge the home leaves as
/// it is.
std::optional<int> BadgeCountOf(Network::HomeIcon app);
/// What the app's second badge counts: for the phone, friends' AP gifts waiting, else friend
/// requests. Nothing for an app without one.
std::optional<int> FriendBadgeCountOf(Network::HomeIcon app);
/// Whether the app's badge shows "!" instead of a number.
bool IsMarkBadge(Network::HomeIcon app);

}  // namespace TAVRO::Home
