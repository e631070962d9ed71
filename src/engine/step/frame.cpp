/*
 * Advances the clock, then runs the registered systems from Begin to EndOfFrame inside a bracket
 * that tells a Continue said in this frame from one said between frames. Shutting down keeps the
 * globals until the end.
 */
#include "engine/step/frame.h"

#include <algorithm>
#include <tuple>

#include "engine/base/global.h"
#include "engine/scene/scenes.h"
#include "engine/step/background.h"
#include "engine/step/frame_demand.h"
#include "engine/step/routine.h"
#include "engine/step/time.h"

namespace engine {
namespace {

void RunSystems(Phase first, Phase last) {
  static const std::vector<const FrameSystem*> systems = [] {
    std::vector<const FrameSystem*> sorted = Registered<FrameSystem>();
    // Sorted once, at the first call; a system registered later would not run.
    std::ranges::sort(sorted, {},
                      [](auto* system) { return std::tie(system->phase, system->name); });
    return sorted;
  }();
  for (const FrameSystem* system : systems) {
    if (system->phase >= first && system->phase <= last) Guarded(system->run);
  }
}

}  // namespace

void RunFrame(double realSeconds) {
  Time::Advance(realSeconds);
  FrameDemand::BeginFrame();
  RunSystems(Phase::Begin, Phase::EndOfFrame);
  FrameDemand::EndFrame();
}

void ShutDown() {
  Routine::StopEverything();
  Scenes::DestroyAll();
  RunSystems(Phase::ShutDown, Phase::ShutDown);
  // Steps started while the scenes and services went are stopped too, before the globals go.
  Routine::StopEverything();
  FinishBackgroundWork();
  TearDownGlobals();
}

}  // namespace engine
