#pragma once

#include <optional>

#include "net/enums/home.h"

namespace TAVRO::Home {

/// What an app's badge counts, from the stores; nothing for an app whose badge the home leaves as
/// it is.
std::optional<int> BadgeCountOf(Network::HomeIcon app);
/// Whether the app's badge shows "!" instead of a number.
bool IsMarkBadge(Network::HomeIcon app);

}  // namespace TAVRO::Home
