#pragma once

#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/random.h"

namespace OrbisUtil {

class ProbabilityCalc {
 public:
  /// Draws a key with a chance in proportion to its weight. Throws for an empty table.
  template <class T, class Weight>
  static T DetermineFromDict(const std::vector<std::pair<T, Weight>>& targetDict) {
    float total = 0;
    for (const auto& entry : targetDict) total += static_cast<float>(entry.second);
    float rest = Random::Range(0.0f, total);
    for (const auto& [key, weight] : targetDict) {
      rest -= static_cast<float>(weight);
      if (rest <= 0) return key;
    }
    return targetDict.at(0).first;
  }

  /// Decides to the decimal places that the value shows: 12.5 is 125 chances in 1000.
  static bool DetectFromPercent(float percent);
  static bool DetectFromPercent(int percent) {
    return DetectFromPercent(static_cast<float>(percent));
  }
};

}  // namespace OrbisUtil
