/*
 * Runs the layout passes over a list of controllers. Enabled controllers keep themselves in a
 * global list that the Layout phase goes through each frame, while a forced rebuild gathers its
 * own list below one root. Both end in `Run`, which ranks the controllers by depth and then
 * settles one axis completely before the other.
 */
#include "engine/ui/layout/layout_controller.h"

#include <algorithm>
#include <ranges>

#include "engine/base/global.h"
#include "engine/scene/game_object.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

int DepthInTree(const Transform& transform) {
  int depth = 0;
  for (Ref<Transform> above = transform.parent(); above; above = above->parent()) ++depth;
  return depth;
}

void RebuildLayouts() { LayoutRebuilder::RebuildAll(); }

}  // namespace

FRAME_SYSTEM(Phase::Layout, RebuildLayouts)

struct LayoutRebuilder::Entry {
  LayoutController* controller;
  // Depth in the tree, then whether it controls children. False sorts before true, so on one
  // object fitters precede groups, and the reverse walk meets groups first.
  std::pair<int, bool> rank;
};

// The enabled controllers.
struct LayoutRebuilder::Schedule {
  std::vector<Entry> entries;
};

void LayoutController::OnEnable() {
  Invalidate();
  // The rank is left at its default, since `Run` works it out anew each time and so notices
  // reparenting.
  Global<LayoutRebuilder::Schedule>().entries.push_back({this});
}

void LayoutController::OnDisable() {
  std::erase_if(Global<LayoutRebuilder::Schedule>().entries,
                [this](const auto& entry) { return entry.controller == this; });
}

void LayoutController::SetLayout(Axis axis) {
  // Forgetting the last placements first makes `Arrange` write even when the result is unchanged.
  Invalidate();
  Measure(axis);
  Fit(axis);
  Arrange(axis);
}

void LayoutRebuilder::Run(std::vector<Entry>& entries) {
  for (auto& [controller, rank] : entries) {
    rank = {DepthInTree(*controller->transform()), controller->controlsChildren()};
  }
  if (!std::ranges::is_sorted(entries, {}, &Entry::rank)) {
    std::ranges::sort(entries, {}, &Entry::rank);
  }
  for (const Axis axis : {kHorizontal, kVertical}) {
    // Deepest first, so a parent measures children that already have their measurements and fitted
    // sizes for this axis.
    for (const Entry& entry : std::views::reverse(entries)) {
      entry.controller->Measure(axis);
      entry.controller->Fit(axis);
    }
    // Parents go first here, because a group shares out its own rectangle, which its parent's
    // group may just have resized.
    for (const Entry& entry : entries) entry.controller->Arrange(axis);
  }
}

void LayoutRebuilder::RebuildAll() { Run(Global<Schedule>().entries); }

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<Transform>& root) {
  if (!root) return;
  for (const auto& controller : root->GetComponentsInChildren<LayoutController>()) {
    controller->Invalidate();
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<Transform>& root) {
  if (!root) return;
  std::vector<Entry> entries;
  for (const auto& controller : root->GetComponentsInChildren<LayoutController>()) {
    // Disabled controllers are absent from the global list as well, so both routes lay out alike.
    if (!controller->enabled()) continue;
    controller->Invalidate();
    entries.push_back({controller.get()});
  }
  Run(entries);
}

}  // namespace engine
