#pragma once

#include <vector>

#include "engine/render/view.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class Canvas;
class CanvasGroup;
class RaycastFilter;
class ReverseMask;
class TreeCopy;

/// The one walk over the scenes that both drawing and hit testing use, so that they always agree.
/// What it gives points into the scenes, and holds only until they change.
class DrawOrder {
 public:
  static constexpr int kNone = -1;

  struct Placement {
    Mat4 matrix{1};
    Rect rect;
    bool operator==(const Placement&) const = default;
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
    bool operator==(const Scope&) const = default;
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
    /// Drawn again later as part of a tree copy, and so worth noting how it was drawn.
    bool repeated = false;
    /// The drawing of an earlier item again, as a tree copy gives it: the same graphic, placement
    /// and scope.
    bool repeat = false;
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
  /// Adds the items of `original`'s tree again, when it was walked in this frame and stood where
  /// the copy stands, as the copy does. False when it was not.
  bool AddTreeCopy(const TreeCopy& original, const Placement& placement, const Scope& scope);

  /// A tree that others are drawn as copies of, as this walk found it.
  struct CopiedTree {
    const TreeCopy* copy;
    Placement placement;
    Scope scope;
    size_t firstItem, endItem;
    size_t firstHole, endHole;
  };

  std::vector<Item> items_;
  std::vector<Clip> clips_;
  std::vector<Filter> filters_;
  std::vector<Hole> holes_;
  std::vector<const Item*> sorted_;
  std::vector<CopiedTree> copiedTrees_;
};

}  // namespace engine
