#include "engine/step/frame_demand.h"

#include <utility>

#include "engine/base/global.h"
#include "engine/step/background.h"
#include "engine/step/routine.h"

namespace engine {
namespace {

struct Demand {
  bool busy = true;
  /// Said between frames, as when a step starts there: it counts for the next frame.
  bool forNext = false;
  bool inFrame = false;
};

}  // namespace

void FrameDemand::Continue() {
  Demand& demand = Global<Demand>();
  demand.busy = true;
  demand.forNext |= !demand.inFrame;
}

bool FrameDemand::IsBusy() { return Global<Demand>().busy || PendingWork::Count() > 0; }

std::optional<double> FrameDemand::SecondsUntilTimer() { return Routine::SecondsUntilTimer(); }

void FrameDemand::BeginFrame() {
  Demand& demand = Global<Demand>();
  demand.busy = std::exchange(demand.forNext, false);
  demand.inFrame = true;
}

void FrameDemand::EndFrame() { Global<Demand>().inFrame = false; }

}  // namespace engine
