#pragma once

#include <string_view>

#include "engine/model/skinned_mesh_renderer.h"

namespace engine {

/// The last object below `root`, in child order depth first, named exactly `name`; none when
/// there is none. A model's bones are found so.
Ref<Transform> FindLastNamed(const Ref<Transform>& root, std::string_view name);
/// The last skinned mesh below `root`, itself included, whose object's name contains `part`,
/// such as "_head"; hidden objects count.
Ref<SkinnedMeshRenderer> FindLastSkinnedMesh(const Ref<Transform>& root, std::string_view part);

}  // namespace engine
