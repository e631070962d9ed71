#pragma once

#include "net/enums/home.h"

namespace TAVRO::Home {

// Stands in until the home is built.
class HomeSystem {
 public:
  static void UpdateAppIconBadge(Network::HomeIcon) {}
};

}  // namespace TAVRO::Home
