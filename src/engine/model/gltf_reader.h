#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// A model as a glTF 2.0 binary file holds it, in the engine's own units: cameras look along +z
/// with y up, as glTF's do, so positions and rotations stay as they are written; only uv turns,
/// since glTF puts (0, 0) at the top left of a picture and the engine at the bottom left.
struct ModelData {
  struct Node {
    std::string name;
    int parent = -1;  ///< Always an earlier node: parents come before their children.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int mesh = -1;
    int skin = -1;
  };
  struct Mesh {
    Ref<MeshData> data;
    /// One index into `materials` for each of the mesh's primitives.
    std::vector<int> materials;
  };
  struct Skin {
    /// The node each of the bind poses belongs to.
    std::vector<int> bones;
  };

  std::vector<Node> nodes;
  std::vector<Mesh> meshes;
  std::vector<Skin> skins;
  std::vector<Ref<Material>> materials;
  /// The resource path of each material's picture, as "Models/Chara/skin.png"; empty for none
  /// or for a picture the file holds.
  std::vector<std::string> pictures;
};

/// Reads a .glb file's bytes. Everything that would read past a list or draw wrongly (a truncated
/// file, an index past the end, weights not summing to 1, a blend shape whose vertex count differs
/// from its mesh's, a missing picture) throws FileError naming `file`. Pictures are named by
/// their resource path, as "Models/Chara/skin.png", or held in the file.
ModelData ReadGltf(std::string_view bytes, std::string_view file);

/// The model as a .glb file's bytes, in one buffer, pictures named by their paths. Primitives of
/// one mesh share its vertex lists. It writes the lists as they are: callers validate them.
std::string WriteGltf(const ModelData& model);

}  // namespace engine
