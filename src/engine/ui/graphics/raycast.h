#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

struct RaycastHit {
  Ref<Graphic> graphic;
  Ref<Camera> camera;  ///< Empty for a canvas drawn over all cameras.
};

/// The raycast targets under a screen point, topmost first: the reverse of the order they are
/// drawn.
std::vector<RaycastHit> Raycast(Vec2 screenPoint);

struct VisibleGraphic {
  Ref<Graphic> graphic;
  Rect screenRect;  ///< What its masks and the screen leave of it.
  float alpha = 1;  ///< Of the canvas groups above it.
};

/// The graphics on the screen, in the order they are drawn.
std::vector<VisibleGraphic> VisibleGraphics();

/// Can turn down hits on its object and everything below.
class RaycastFilter : public DrawComponent {
 public:
  RaycastFilter() : DrawComponent(Role::RaycastFilter) {}

  virtual bool AcceptsHit(Vec2 screenPoint) = 0;
};

}  // namespace engine
