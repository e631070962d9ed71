#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"

namespace TAVRO::Glintly {

/// The layout groups and fitters under an object, run by hand in one pass so that what they size
/// is right in the same frame: groups measure, fitters size, groups place; vertical before
/// horizontal at each stage.
struct LayoutPass {
  std::vector<Ref<LayoutGroup>> groups;
  std::vector<Ref<ContentSizeFitter>> fitters;

  void Cache(const Ref<GameObject>& root);
  void Run(const Ref<Transform>& root) const;
};

}  // namespace TAVRO::Glintly
