#pragma once

#include <vector>

#include "engine/render/view.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class Canvas;
class CanvasGroup;
class RaycastFilter;
class ReverseMask;

/// The one walk over the scenes that both drawing and hit testing use, so that they always agree.
/// What it gives points into the scenes, and holds only until they change.
class DrawOrder {
 public:
  static constexpr int kNone = -1;

  struct Placement {
    Mat4 matrix{1};
    Rect rect;
  };

  /// What an object passes on to everything below it.
  struct Scope {
    const Canvas* canvas = nullptr;
    /// Who draws it: every camera that sees `layer` when `inWorld`, or else `camera`.
    bool inWorld = true;
    const Camera* camera = nullptr;
    int layer = 0;
    SortKey key;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool raycasterEnabled = true;
    /// Indices into clips() and filters() of the innermost one.
    int clip = kNone;
    int filter = kNone;
  };

  struct Item {
    Graphic* graphic;
    Placement placement;
    Scope scope;
    /// The graphic of a mask that does not show it still takes hits.
    bool hidden = false;
    /// Whether its object has an enabled mesh modifier. The walk reads every component anyway;
    /// drawing then need not read them again for the many graphics that have none.
    bool modified = false;
  };

  struct Clip {
    Placement placement;
    /// The graphic that shapes it; null for a plain box.
    Graphic* shape;
    int outer;
  };

  struct Filter {
    RaycastFilter* filter;
    int outer;
  };

  struct Hole {
    const ReverseMask* mask;
    Placement placement;
    /// The index in items() of the graphic that it cuts.
    int item;
  };

  void Collect();
  /// What `camera` draws, back to front; null stands for the overlay. Holds until the next call.
  const std::vector<const Item*>& ItemsOf(const Camera* camera);

  const std::vector<Item>& items() const { return items_; }
  const std::vector<Clip>& clips() const { return clips_; }
  const std::vector<Filter>& filters() const { return filters_; }
  const std::vector<Hole>& holes() const { return holes_; }

  /// The pixels of the view that a clip and those around it leave.
  Rect ClipBounds(int clip, const View& view) const;

 private:
  void Visit(const Transform& transform, const Placement& parent, const Scope& inherited,
             int parentItem);
  static void Enter(const Canvas& canvas, Scope& scope);
  static void Enter(const CanvasGroup& group, Scope& scope);
  int AddClip(const Placement& placement, Graphic* shape, int outer);

  std::vector<Item> items_;
  std::vector<Clip> clips_;
  std::vector<Filter> filters_;
  std::vector<Hole> holes_;
  std::vector<const Item*> sorted_;
};

}  // namespace engine
