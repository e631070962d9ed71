// A frame of a vertical list while it glides up and down over its first screens.
#pragma once

#include <benchmark/benchmark.h>

#include "core/prelude.h"
#include "engine/ui/widgets/scroll_rect.h"

/// Measures kSampledFrames frames of `scroll` sweeping over its first three screens and back.
void MeasureScrollSweep(benchmark::State& state, const Ref<ScrollRect>& scroll);
