#pragma once

#include "core/prelude.h"

namespace TAVRO::Util::Ad::Placement {

/// What a rewarded video pays for.
ENUM(Kind, ApRecovery = 0, ChallengeRecovery = 1)

/// Rewarded videos. No advert network is connected, so every viewing succeeds at once.
class Manager {
 public:
  static Step Show(Kind) {
    Global<Outcome>().succeeded = true;
    co_return;
  }
  static bool IsLastContentSucceed() { return Global<Outcome>().succeeded; }

 private:
  struct Outcome {
    bool succeeded = false;
  };
};

}  // namespace TAVRO::Util::Ad::Placement
