/*
 * Builds a quad or box mesh on waking and hands it to the object's MeshRenderer, replacing any
 * mesh already set there.
 */
#include "engine/render/primitive_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

COMPONENT(PrimitiveMesh)

void PrimitiveMesh::Awake() {
  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
  renderer->mesh =
      type == PrimitiveType::Quad ? MeshData::Quad(Vec2(dimensions)) : MeshData::Box(dimensions);
}

}  // namespace engine
