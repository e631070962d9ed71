/*
 * Turns a .glb file into a tree of template objects and registers that as the loader for the
 * extension. LoadModel reads the bytes, ReadGltf parses them, and BuildModel creates the objects
 * and then adds their renderers. The object list runs parallel to the model's nodes, so a node
 * index is an object index too.
 */
#include "engine/model/model_loader.h"

#include "engine/assets/resources.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Uses the mesh, bone and material indices unchecked, so the model has to be valid already.
void AddRenderer(const ModelData& model, const ModelData::Node& node,
                 const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
  const ModelData::Mesh& mesh = model.meshes[node.mesh];
  Ref<MeshRenderer> renderer;
  // A mesh with blend shapes but no skin takes this branch too, and its bone list stays empty.
  if (mesh.data->isSkinned() || !mesh.data->blendShapes.empty()) {
    const Ref<SkinnedMeshRenderer> skinned = object->AddComponent<SkinnedMeshRenderer>();
    if (node.skin >= 0) {
      for (const int bone : model.skins[node.skin].bones) {
        // Keeps the order of the skin, since bone i is paired with bind pose i when the pose is
        // made.
        skinned->bones.push_back(objects[bone]->transform());
      }
      if (!skinned->bones.empty()) skinned->rootBone = skinned->bones.front();
    }
    renderer = skinned;
  } else {
    renderer = object->AddComponent<MeshRenderer>();
  }
  renderer->mesh = mesh.data;
  for (const int material : mesh.materials)
    renderer->materials.push_back(model.materials[material]);
}

}  // namespace

RESOURCE_LOADER(GameObject, ".glb", LoadModel)

Ref<GameObject> BuildModel(const ModelData& model, std::string_view name) {
  const Ref<GameObject> root = GameObject::CreateIn(Scenes::Templates(), std::string(name));
  std::vector<Ref<GameObject>> objects;
  for (const ModelData::Node& node : model.nodes) {
    // Parents come before their children, so the parent's object is already in the list.
    const Ref<Transform> parent =
        node.parent >= 0 ? objects[node.parent]->transform() : root->transform();
    const Ref<GameObject> object = GameObject::Create(node.name, parent);
    object->transform()->SetLocalPosition(node.position);
    object->transform()->SetLocalRotation(node.rotation);
    object->transform()->localScale = node.scale;
    objects.push_back(object);
  }
  // A second pass, since a bone may come after the mesh it moves: a mesh at node 1 can name node
  // 5.
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    if (model.nodes[i].mesh >= 0) AddRenderer(model, model.nodes[i], objects, objects[i]);
  }
  return root;
}

Ref<GameObject> LoadModel(const Path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw FileError(file.string() + " cannot be read");
  return BuildModel(ReadGltf(*bytes, file.string()), file.stem().string());
}

}  // namespace engine
