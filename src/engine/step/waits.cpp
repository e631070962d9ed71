#include "engine/step/waits.h"

#include <algorithm>

#include "engine/step/time.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must make a second, whichever way the sum was rounded.
constexpr double kWaitTolerance = 1e-5;

}  // namespace

Seconds::Seconds(double seconds) : end_(Time::preciseTime() + seconds - kWaitTolerance) {}
bool Seconds::IsOver() { return Time::preciseTime() >= end_; }
std::optional<double> Seconds::SecondsLeft() const {
  if (Time::timeScale() <= 0) return std::nullopt;
  return std::max(end_ - Time::preciseTime(), 0.0) / Time::timeScale();
}

RealSeconds::RealSeconds(double seconds)
    : end_(Time::realtimeSinceStartup() + seconds - kWaitTolerance) {}
bool RealSeconds::IsOver() { return Time::realtimeSinceStartup() >= end_; }
std::optional<double> RealSeconds::SecondsLeft() const {
  return std::max(end_ - Time::realtimeSinceStartup(), 0.0);
}

}  // namespace engine
