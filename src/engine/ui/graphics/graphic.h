#pragma once

#include <cstdint>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/graphics/draw_component.h"

namespace engine {

class Canvas;

struct MeshContext {
  Rect rect;                ///< The transform's rectangle.
  float pixelsPerUnit = 1;  ///< Target pixels covered by one of the graphic's own units.
  /// How far beyond each quad, in the graphic's units, its mesh modifiers read its pictures. A
  /// graphic that can keep them empty there does (a text, in its glyph page).
  float reach = 0;
};

/// A mesh where a graphic or a modifier keeps it, and a number that is new whenever it is made
/// anew: what is made from it need be made again only when the number changes. 0 stands for a mesh
/// that no one keeps, which must be compared whole.
struct KeptMesh {
  const Mesh& mesh;
  uint64_t version = 0;
};

/// A number no kept mesh had before.
uint64_t NewMeshVersion();

/// Where something is drawn among the rest of one camera's picture.
struct SortKey {
  int layer = 0;  ///< See SortingLayerIndex.
  int order = 0;
  auto operator<=>(const SortKey&) const = default;
};

/// Anything that is drawn or takes pointer hits. Graphics are drawn in tree order, parents first.
/// One outside any canvas is drawn by every camera that sees its layer.
class Graphic : public DrawComponent {
 public:
  Graphic() : DrawComponent(Role::Graphic) {}

  /// Adds the triangles, with `color` applied, to an empty mesh. It runs for every drawn frame, so
  /// it should not allocate; it never runs while nothing is drawn, so no logic may depend on it.
  virtual void FillMesh(Mesh& mesh, const MeshContext& context) = 0;
  /// FillMesh, then the enabled mesh modifiers of the same object in their order.
  void BuildMesh(Mesh& mesh, const MeshContext& context);
  /// As FillMesh and BuildMesh, but the mesh is given where the graphic or a modifier keeps it, so
  /// that an unchanged one is not copied; otherwise `scratch` holds it. It holds until the graphic
  /// or its modifiers change or are drawn again.
  virtual KeptMesh FilledMesh(Mesh& scratch, const MeshContext& context);
  KeptMesh BuiltMesh(Mesh& scratch, const MeshContext& context);

  /// The size that the content asks of a layout group.
  virtual Vec2 PreferredSize() { return Vec2(0); }
  /// Used only outside a canvas.
  virtual SortKey sortKey() const { return {}; }

  /// The nearest canvas at or above this object, or none.
  Ref<Canvas> canvas() const;

  Color color{1, 1, 1, 1};
  bool raycastTarget = true;  ///< A transparent graphic takes hits too.
  OptionalRef<Material> material;
  /// Multiplies all that is drawn. It belongs to widgets, which show their state through it.
  Color tint{1, 1, 1, 1};
  FIELDS(Graphic, color, raycastTarget, material)

  /// Draws this graphic as a copy of `original`, which makes the same mesh: one of several
  /// identical effects started together, say. Where the original was drawn shortly before in the
  /// same place, tint and clip, its triangles are drawn again rather than made anew; anywhere else
  /// this graphic is drawn as usual. None draws it as usual everywhere.
  void DrawAsCopyOf(const Ref<Graphic>& original);
  Graphic* copyOf() const { return copyOf_.get(); }
  /// Whether some graphic has been drawn as a copy of this one, and so its drawing is noted.
  bool isCopied() const { return copied_; }

 private:
  OptionalRef<Graphic> copyOf_;
  bool copied_ = false;
};

/// Changes the mesh of the graphic on the same object.
class MeshModifier : public DrawComponent {
 public:
  MeshModifier() : DrawComponent(Role::MeshModifier) {}

  virtual void ModifyMesh(Mesh& mesh) = 0;
  /// As ModifyMesh, leaving `mesh` as it is: the result is `scratch` or one the modifier keeps.
  /// `mesh` may be `scratch`.
  virtual KeptMesh ModifiedMesh(KeptMesh mesh, Mesh& scratch);
  /// See MeshContext::reach.
  virtual float reach() const { return 0; }
};

}  // namespace engine
