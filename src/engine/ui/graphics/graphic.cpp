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
  const Mesh& built = BuiltMesh(mesh, context);
  if (&built != &mesh) mesh = built;
}

const Mesh& Graphic::FilledMesh(Mesh& scratch, const MeshContext& context) {
  scratch.Clear();
  FillMesh(scratch, context);
  return scratch;
}

const Mesh& Graphic::BuiltMesh(Mesh& scratch, const MeshContext& context) {
  MeshContext read = context;
  ForEachModifier(*gameObject(), [&](MeshModifier& modifier) {
    read.reach = std::max(read.reach, modifier.reach());
  });
  const Mesh* mesh = &FilledMesh(scratch, read);
  ForEachModifier(*gameObject(),
                  [&](MeshModifier& modifier) { mesh = &modifier.ModifiedMesh(*mesh, scratch); });
  return *mesh;
}

const Mesh& MeshModifier::ModifiedMesh(const Mesh& mesh, Mesh& scratch) {
  if (&mesh != &scratch) scratch = mesh;
  ModifyMesh(scratch);
  return scratch;
}

Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
