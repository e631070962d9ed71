#include "engine/ui/graphics/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

void Graphic::BuildMesh(Mesh& mesh, const MeshContext& context) {
  FillMesh(mesh, context);
  for (const Ref<Component>& component : gameObject()->components()) {
    if (component == this || component == transform() || !component->enabled()) continue;
    if (auto* modifier = dynamic_cast<MeshModifier*>(component.get())) modifier->ModifyMesh(mesh);
  }
}

Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
