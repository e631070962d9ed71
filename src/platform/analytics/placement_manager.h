#pragma once

#include "platform/analytics/app_lovin_manager.h"

namespace TAVRO::Util::Ad::Placement {

/// The rewarded videos that the game offers, through the advert network's adapter.
class Manager {
 public:
  /// Plays the video of `kind`; IsLastContentSucceed then says whether it was watched to its end.
  static Step Show(Kind kind);
  static bool IsLastContentSucceed();
};

}  // namespace TAVRO::Util::Ad::Placement
