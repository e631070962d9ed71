#pragma once

#include "core/prelude.h"
#include "engine/ui/graphics/graphic.h"

namespace UI {

/// Takes touches and draws nothing.
class InvisibleCollision : public Graphic {
 public:
  void FillMesh(Mesh&, const MeshContext&) override {}
};

}  // namespace UI
