#pragma once

#include "core/prelude.h"

namespace TAVRO::ReActionSystem {

ENUM(InputTableType, NONE = -1, BAD = 0, NORMAL = 1, GOOD = 2, VERYGOOD = 3)

}  // namespace TAVRO::ReActionSystem

namespace TAVRO::PlayParameter {

class PlayParameter {
 public:
  /// How the last touch visit went; the home's character and signal bars reflect it.
  static ReActionSystem::InputTableType& SkinshipResult() {
    return Global<PlayParameter>().skinshipResult;
  }

 private:
  ReActionSystem::InputTableType skinshipResult = ReActionSystem::InputTableType::NONE;
};

}  // namespace TAVRO::PlayParameter
