#include "engine/host/frame_pacer.h"

#include <algorithm>

#include "engine/step/frame_demand.h"

namespace engine {

void FramePacer::FrameEnded(bool drew, int framesPerSecond) {
  const Clock::time_point now = Clock::now();
  resting_ = !drew && !FrameDemand::IsBusy();
  if (!resting_) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // After a slow frame, the lost time is not caught up; after a rest that input ended, the
    // frames count from now.
    due_ = std::max(std::min(due_, now) + period, now);
    return;
  }
  Clock::duration rest = kLongestRest;
  if (const std::optional<double> timer = FrameDemand::SecondsUntilTimer()) {
    rest = std::min(
        rest, std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*timer)));
  }
  due_ = now + rest;
}

}  // namespace engine
