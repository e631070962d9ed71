/*
 * Makes a graphic's mesh by filling it and passing it through the enabled modifiers in component
 * order. Each stage may return a mesh kept elsewhere instead of the scratch one, so copying waits
 * until something has to write.
 */
#include "engine/ui/graphics/graphic.h"

#include <optional>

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

uint64_t NewMeshVersion() {
  static uint64_t last = 0;
  // Counts from 1, which leaves 0 for meshes that no one keeps.
  return ++last;
}

void Graphic::BuildMesh(Mesh& mesh, const MeshContext& context) {
  const Mesh& built = BuiltMesh(mesh, context).mesh;
  if (&built != &mesh) mesh = built;
}

KeptMesh Graphic::FilledMesh(Mesh& scratch, const MeshContext& context) {
  scratch.Clear();
  FillMesh(scratch, context);
  return {scratch};
}

KeptMesh Graphic::BuiltMesh(Mesh& scratch, const MeshContext& context) {
  MeshContext read = context;
  ForEachModifier(*gameObject(), [&](MeshModifier& modifier) {
    // Gathered before filling, since the fill needs the widest reach: modifiers of 2 and 5 give 5.
    read.reach = std::max(read.reach, modifier.reach());
  });
  // KeptMesh holds a reference and cannot be assigned, so each stage's result is emplaced anew.
  std::optional<KeptMesh> mesh;
  mesh.emplace(FilledMesh(scratch, read));
  ForEachModifier(*gameObject(), [&](MeshModifier& modifier) {
    mesh.emplace(modifier.ModifiedMesh(*mesh, scratch));
  });
  return *mesh;
}

KeptMesh MeshModifier::ModifiedMesh(KeptMesh mesh, Mesh& scratch) {
  // A kept mesh belongs to its keeper, so it is copied before being changed.
  if (&mesh.mesh != &scratch) scratch = mesh.mesh;
  ModifyMesh(scratch);
  return {scratch};
}

void Graphic::DrawAsCopyOf(const Ref<Graphic>& original) {
  copyOf_ = original;
  if (original) original->copied_ = true;
}

Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace engine
