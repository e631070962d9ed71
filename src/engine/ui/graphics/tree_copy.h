#pragma once

#include "engine/ui/graphics/draw_component.h"

namespace engine {

/// Draws its object's tree as a copy of another object's tree, walked before it in the same frame:
/// what that tree gave is drawn again in this object's place in the order, and this tree is neither
/// walked nor built. It is for identical effects posed together, which would each be walked and
/// built alike. Where the original was not walked, or stands elsewhere or under another scope, or
/// cuts holes, this tree is walked as usual; so the copy must be posed as the original is.
class TreeCopy : public DrawComponent {
 public:
  TreeCopy() : DrawComponent(Role::TreeCopy) {}

  /// None draws the tree as itself again.
  void DrawAsCopyOf(const OptionalRef<TreeCopy>& original);
  const TreeCopy* original() const { return original_.get(); }
  /// Whether some tree has been drawn as a copy of this one, and so where its drawing lies is
  /// noted.
  bool isCopied() const { return copied_; }

 private:
  OptionalRef<TreeCopy> original_;
  bool copied_ = false;
  FIELDS(TreeCopy)
};

}  // namespace engine
