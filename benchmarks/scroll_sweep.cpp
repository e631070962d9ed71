/*
 * Glides a list from its top down and back along a cosine, sampling each move together with the
 * frame that follows it.
 */
#include "benchmarks/scroll_sweep.h"

#include <algorithm>
#include <cmath>

#include "benchmarks/frame_samples.h"
#include "engine/host/headless_host.h"
#include "engine/step/frame.h"

namespace {

constexpr int kScrollSweepFrames = 240;
constexpr float kScrollScreensSwept = 3;

}  // namespace

void MeasureScrollSweep(benchmark::State& state, const Ref<ScrollRect>& scroll) {
  const float contentHeight = scroll->content->rect().height;
  const float viewHeight = scroll->viewRect()->rect().height;
  // The normalized range spans content minus view: 5000 high in a view of 1000 gives 3000 / 4000 =
  // 0.75. The inner max avoids dividing by zero when everything fits.
  const float reach =
      std::min(1.0f, kScrollScreensSwept * viewHeight / std::max(contentHeight - viewHeight, 1.0f));
  int frame = 0;
  FrameSamples().Measure(state, [&] {
    const float phase = static_cast<float>(frame++ % kScrollSweepFrames) / kScrollSweepFrames;
    scroll->SetVerticalNormalizedPosition(1 - reach * (0.5f - 0.5f * std::cos(phase * 6.2831853f)));
    RunFrame(HeadlessHost::kFrameSeconds);
  });
  state.counters["cells"] = static_cast<double>(scroll->content->childCount());
}
