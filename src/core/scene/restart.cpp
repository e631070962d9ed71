/*
 * Runs the registered resets by slot; the sort works on a copy and ties keep their order.
 */
#include "core/scene/restart.h"

#include <algorithm>

namespace TAVRO::SceneRoot {

void RunRestartResets() {
  std::vector<const RestartReset*> resets = Registered<RestartReset>();
  std::ranges::stable_sort(resets, {}, &RestartReset::slot);
  for (const RestartReset* entry : resets) entry->reset();
}

}  // namespace TAVRO::SceneRoot
