#include "tests/monkey/growth_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/prelude.h"

namespace {

// Live objects are compared between stretches of this many frames, by their fewest, so that a
// screen open at one moment does not count as growth.
constexpr int kStretchFrames = 1000;
constexpr double kAllowedGrowth = 1.5;
constexpr size_t kAllowedExtraObjects = 2000;

}  // namespace

void GrowthWatch::Count(int frame) {
  const auto stretch = static_cast<size_t>(frame / kStretchFrames);
  const size_t live = Object::LiveCount() - Resources::HeldObjectCount();
  if (fewestByStretch_.empty() || fewestByStretch_.back().first != stretch)
    fewestByStretch_.push_back({stretch, live});
  fewestByStretch_.back().second = std::min(fewestByStretch_.back().second, live);
}

void GrowthWatch::Check() const {
  if (fewestByStretch_.size() < 3) return;
  // The first stretch still loads the scene. At rest it holds more or fewer objects by what it
  // shows, so the last stretch is held against the most that any earlier one kept.
  size_t mostKept = 0;
  for (size_t i = 1; i + 1 < fewestByStretch_.size(); ++i)
    mostKept = std::max(mostKept, fewestByStretch_[i].second);
  EXPECT_LE(fewestByStretch_.back().second, mostKept * kAllowedGrowth + kAllowedExtraObjects)
      << ::testing::PrintToString(fewestByStretch_);
}
