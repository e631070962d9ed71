#include "engine/ui/graphics/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

namespace {

template <typename Visit>
void ForEachModifier(GameObject& object, const Visit& visit) {
  for (const Ref<Component>& component : object.components()) {
    DrawComponent* part = DrawComponent::Of(component.get());
    if (part && part->role() == DrawComponent::Role::MeshModifier && part->enabled()) {
      visit(*static_cast<MeshModifier*>(part));
    }
  }
}

}  // namespace

void Graphic::BuildMesh(Mesh& mesh, const MeshContext& context) {
  MeshContext read = context;
  ForEachModifier(*gameObject(), [&](MeshModifier& modifier) {
    read.reach = std::max(read.reach, modifier.reach());
  });
  FillMesh(mesh, read);
  ForEachModifier(*gameObject(), [&](MeshModifier& modifier) { modifier.ModifyMesh(mesh); });
}

Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
