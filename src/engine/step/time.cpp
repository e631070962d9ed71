/*
 * Keeps the frame clock in one Global, which Advance moves once per frame. Game time sums the
 * capped and scaled delta, unscaled time the capped one, and real time the full length.
 */
#include "engine/step/time.h"

#include <algorithm>

#include "engine/base/global.h"

namespace engine {
namespace {

// After a hitch, animations slow down rather than jump.
constexpr double kLongestFrame = 1.0 / 3;

struct FrameClock {
  double delta = 0;
  double unscaledDelta = 0;
  // Summed in double: from 262144 s on, a float moves in steps of 1/32 s, too coarse for frames of
  // 1/60 s.
  double time = 0;
  double unscaledTime = 0;
  double realTime = 0;
  int64_t frame = 0;
  float scale = 1;
};

}  // namespace

float Time::deltaTime() { return static_cast<float>(Global<FrameClock>().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(Global<FrameClock>().unscaledDelta); }
double Time::preciseTime() { return Global<FrameClock>().time; }
float Time::unscaledTime() { return static_cast<float>(Global<FrameClock>().unscaledTime); }
double Time::realtimeSinceStartup() { return Global<FrameClock>().realTime; }
int64_t Time::frameCount() { return Global<FrameClock>().frame; }
float Time::timeScale() { return Global<FrameClock>().scale; }
// A negative scale counts as 0, so it cannot turn game time back.
void Time::SetTimeScale(float scale) { Global<FrameClock>().scale = std::max(scale, 0.0f); }
void Time::Skip(double realSeconds) { Global<FrameClock>().realTime += realSeconds; }

void Time::Advance(double realSeconds) {
  auto& clock = Global<FrameClock>();
  clock.unscaledDelta = std::min(realSeconds, kLongestFrame);
  // At scale 0.5, a hitch of 1 s gives 1/3 s unscaled and 1/6 s of game time.
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.time += clock.delta;
  clock.unscaledTime += clock.unscaledDelta;
  clock.realTime += realSeconds;
  ++clock.frame;
}

}  // namespace engine
