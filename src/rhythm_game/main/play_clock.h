#pragma once

#include <cstdint>

#include "engine/audio/cue_source.h"

namespace TAVRO::RhythmGame {

/// How far the play clock moves in one frame of the main play. The clock follows the music's own
/// position, so that judgement stays with the sound however frames fall; only the lead-in before
/// the music runs on frame time.
struct PlayClockStep {
  float advance = 0;
  /// The clock runs in this frame, by `advance` even when that is 0; it stands while the music
  /// prepares.
  bool runs = false;
  /// The lead-in reaches 0 in this frame: the music starts now.
  bool startMusic = false;
  /// The music has played to its end.
  bool musicEnded = false;

  /// `playbackMs` is the music's position in whole milliseconds; `elapsedTime` the clock in
  /// seconds.
  static PlayClockStep Next(engine::CuePlayback::Status status, bool isPlayedBGM, float elapsedTime,
                            float frameTime, int64_t playbackMs);
};

}  // namespace TAVRO::RhythmGame
