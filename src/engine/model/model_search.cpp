/*
 * Searches a whole tree without stopping at a first match, letting each later match replace the
 * one before.
 */
#include "engine/model/model_search.h"

#include "engine/scene/game_object.h"

namespace engine {

Ref<Transform> FindLastNamed(const Ref<Transform>& root, std::string_view name) {
  Ref<Transform> found;
  for (const Ref<Transform>& child : root->children()) {
    if (child->gameObject()->name == name) found = child;
    // Objects below a child come after it in depth-first order, so a match there replaces the
    // child itself.
    if (Ref<Transform> below = FindLastNamed(child, name)) found = below;
  }
  return found;
}

Ref<SkinnedMeshRenderer> FindLastSkinnedMesh(const Ref<Transform>& root, std::string_view part) {
  Ref<SkinnedMeshRenderer> found;
  for (const Ref<SkinnedMeshRenderer>& mesh :
       root->gameObject()->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    if (mesh->gameObject()->name.find(part) != std::string::npos) found = mesh;
  }
  return found;
}

}  // namespace engine
