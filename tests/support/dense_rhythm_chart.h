// A rhythm chart far denser than the sample's, for the rhythm game's tests and benchmarks.
#pragma once

#include <cstdint>

#include "rhythm_game/music_score/music_score_so.h"

/// The practice chart's own rows, packed: its boss comes in at once and `notes` plain notes follow,
/// the lanes in turn, so closely that `onScreen` of them are on their way at any moment.
TAVRO::RhythmGame::MusicScoreSO DenseRhythmChart(const TAVRO::RhythmGame::MusicScoreSO& practice,
                                                 int64_t notes, int64_t onScreen);
