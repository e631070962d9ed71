#pragma once

#include <span>

#include "engine/ui/graphics/graphic.h"

namespace engine {

// Draws a shifted copy of the text or picture on its object behind it.
class Shadow : public MeshModifier {
 public:
  void ModifyMesh(Mesh& mesh) override { AddCopies(mesh, {&effectDistance, 1}); }

  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{2, -2};
  FIELDS(Shadow, effectColor, effectDistance)

 protected:
  void AddCopies(Mesh& mesh, std::span<const Vec2> offsets);

 private:
  Mesh original_;
};

// Draws copies all round, `effectDistance` away.
class Outline : public Shadow {
 public:
  void ModifyMesh(Mesh& mesh) override;
};

}  // namespace engine
