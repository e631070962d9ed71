#pragma once

#include <utility>

#include "core/prelude.h"
#include "net/enums/gacha.h"

namespace TAVRO::Gacha {

/// The draw modes of a gacha that take a class ticket. Each class keeps the last mode filed under
/// it, as the buttons and marks show one way to pay per class.
template <class Mode>
struct TicketModes {
  Shared<Mode> ssr, ur, urPlus;

  /// Files `mode` under the class of `filter`; false, and nothing filed, for a mode of no class.
  bool Add(Shared<Mode> mode, Network::GachaModeFilterType filter) {
    switch (filter) {
      case Network::GachaModeFilterType::SSR:
        ssr = std::move(mode);
        return true;
      case Network::GachaModeFilterType::UR:
        ur = std::move(mode);
        return true;
      case Network::GachaModeFilterType::URPlus:
        urPlus = std::move(mode);
        return true;
      default:
        return false;
    }
  }
  bool Any() const { return ssr || ur || urPlus; }
};

}  // namespace TAVRO::Gacha
