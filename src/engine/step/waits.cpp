#include "engine/step/waits.h"

#include "engine/step/time.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must make a second, whichever way the sum was rounded.
constexpr double kWaitTolerance = 1e-5;

}  // namespace

Seconds::Seconds(double seconds) : end_(Time::preciseTime() + seconds - kWaitTolerance) {}
bool Seconds::IsOver() { return Time::preciseTime() >= end_; }

RealSeconds::RealSeconds(double seconds)
    : end_(Time::realtimeSinceStartup() + seconds - kWaitTolerance) {}
bool RealSeconds::IsOver() { return Time::realtimeSinceStartup() >= end_; }

}  // namespace engine
