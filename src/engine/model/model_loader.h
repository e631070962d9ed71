#pragma once

#include <string_view>

#include "engine/base/files.h"
#include "engine/model/gltf_reader.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A .glb file is a template like a layout: Resources::Load<GameObject>("Models/Chara/ch000_0003")
/// gives its root, named after the file, with one object per node below it, and Instantiate copies
/// it. A node with a mesh gets a MeshRenderer, or a SkinnedMeshRenderer when the mesh has a skin
/// or blend shapes. Throws FileError naming `file` for a broken model.
Ref<GameObject> BuildModel(const ModelData& model, std::string_view name);
Ref<GameObject> LoadModel(const Path& file);

}  // namespace engine
