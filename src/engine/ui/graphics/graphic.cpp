#include "engine/ui/graphics/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

void Graphic::BuildMesh(Mesh& mesh, const MeshContext& context) {
  FillMesh(mesh, context);
  for (const Ref<Component>& component : gameObject()->components()) {
    DrawComponent* part = DrawComponent::Of(component.get());
    if (part && part->role() == Role::MeshModifier && part->enabled()) {
      static_cast<MeshModifier*>(part)->ModifyMesh(mesh);
    }
  }
}

Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
