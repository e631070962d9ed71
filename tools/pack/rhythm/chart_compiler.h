// Turns the readable form of a rhythm-game chart into the stored chart.
//
//   # A line of its own is a comment.
//   sound 0                            the music: a sound id that has a cue sheet
//   1.000  | Normal         | -        time in seconds (or m:ss.mmm) | top lane | bottom lane
//   1:02.5 | MultiTap       |          an empty or "-" lane holds nothing
//   4.000  | BeginBarrage count=20 |   a cell is a code, then options
//
// Codes are the names of the cell codes (Normal, BeginLongTap, Obstacle, ...; SizeSNotesMove-
// Straight and the other kind codes). Options: attr=1|2 (the stage's first or second attribute),
// count=N (a barrage's taps), speed=F (1 is normal; a surprise note's speed), move=Straight|
// Curve|ReverseCurve|Bound|Pendulum, look=NAME (the picture code; each code has its usual one)
// and picture=N (a picture number, for look=None). Rows must come in time order.
#pragma once

#include <string>

#include "rhythm_game/music_score/music_score_so.h"

namespace pack::rhythm {

struct CompiledChart {
  TAVRO::RhythmGame::MusicScoreSO chart;
  /// The cue sheet that plays it.
  std::string sheet;
  int soundLine = 0;
};

/// Throws SourceError, at `file` and the offending line, for an unknown code or option, a row out
/// of time order, a sound id without a cue sheet, or a malformed line.
CompiledChart CompileChart(const std::string& name, const std::string& text,
                           const std::string& file);

}  // namespace pack::rhythm
