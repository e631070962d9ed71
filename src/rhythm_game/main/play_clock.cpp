#include "rhythm_game/main/play_clock.h"

#include <algorithm>
#include <cmath>

namespace TAVRO::RhythmGame {

namespace {

constexpr float kPlaybackMsToSeconds = 0.001f;

}  // namespace

PlayClockStep PlayClockStep::Next(engine::CuePlayback::Status status, bool isPlayedBGM,
                                  float elapsedTime, float frameTime, int64_t playbackMs) {
  using Status = engine::CuePlayback::Status;
  PlayClockStep step;
  switch (status) {
    case Status::Removed:
      // A playback that was never started is the lead-in, not the end.
      if (isPlayedBGM) {
        step.musicEnded = true;
      } else if (elapsedTime + frameTime >= 0) {
        step.runs = true;
        // The step that crosses 0 is cut so that the clock lands on 0 as the music starts.
        step.startMusic = true;
        step.advance = std::abs(elapsedTime);
      } else {
        step.runs = true;
        step.advance = frameTime;
      }
      break;
    case Status::Playing:
      // Never backwards: a position that jumps back holds the clock.
      step.runs = true;
      step.advance =
          std::max(0.0f, static_cast<float>(playbackMs) * kPlaybackMsToSeconds - elapsedTime);
      break;
    case Status::Prep:
      break;
  }
  return step;
}

}  // namespace TAVRO::RhythmGame
