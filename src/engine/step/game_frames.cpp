#include "engine/step/game_frames.h"

#include <cmath>

#include "engine/step/time.h"

namespace engine {
namespace {

// So that sixty frames of 1/60 s make sixty game frames, however their sum was rounded.
constexpr double kTolerance = 1e-4;

int64_t FramesAt(double seconds) {
  return static_cast<int64_t>(std::floor(seconds * GameFrames::kPerSecond + kTolerance));
}

}  // namespace

int64_t GameFrames::Count() { return FramesAt(Time::preciseTime()); }

int GameFrames::ThisFrame() {
  return static_cast<int>(Count() - FramesAt(Time::preciseTime() - Time::deltaTime()));
}

GameFrames::GameFrames(int64_t count) : end_(Count() + count) {}

bool GameFrames::IsOver() { return Count() >= end_; }

}  // namespace engine
