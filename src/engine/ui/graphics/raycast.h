#pragma once

#include <memory>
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

class DrawOrder;

/// The screen as it is drawn, walked once for the many hit tests of a moment in which nothing
/// changes, such as a test player's look at the screen. It holds only until the scenes change.
class ScreenHitTest {
 public:
  ScreenHitTest();
  ScreenHitTest(const ScreenHitTest&) = delete;
  ScreenHitTest& operator=(const ScreenHitTest&) = delete;
  ~ScreenHitTest();

  /// As the free function of that name.
  std::vector<RaycastHit> Raycast(Vec2 screenPoint) const;
  /// As the free function of that name.
  std::vector<VisibleGraphic> VisibleGraphics() const;

 private:
  struct Pass;

  std::unique_ptr<DrawOrder> order_;
  std::vector<Pass> passes_;  ///< One for each camera drawn to the screen, then the overlay.
};

/// Can turn down hits on its object and everything below.
class RaycastFilter : public DrawComponent {
 public:
  RaycastFilter() : DrawComponent(Role::RaycastFilter) {}

  virtual bool AcceptsHit(Vec2 screenPoint) = 0;
};

}  // namespace engine
