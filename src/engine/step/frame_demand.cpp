#include "engine/step/frame_demand.h"

#include "engine/base/global.h"
#include "engine/step/background.h"
#include "engine/step/routine.h"

namespace engine {
namespace {

struct Demand {
  bool busy = true;
};

}  // namespace

void FrameDemand::Continue() { Global<Demand>().busy = true; }

bool FrameDemand::IsBusy() { return Global<Demand>().busy || PendingWork::Count() > 0; }

std::optional<double> FrameDemand::SecondsUntilTimer() { return Routine::SecondsUntilTimer(); }

void FrameDemand::BeginFrame() { Global<Demand>().busy = false; }

}  // namespace engine
