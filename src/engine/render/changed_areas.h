#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A few boxes of pixels that together hold all that changed in a frame, so that a software driver
/// draws again no more than that. Boxes that come near each other become one, and so do the two
/// that waste least when there would be too many.
class ChangedAreas {
 public:
  void Add(const Rect& box);
  /// Rounded out to whole pixels, with room for antialiasing.
  std::vector<Rect> Boxes() const;

 private:
  void MergeNearest();

  std::vector<Rect> boxes_;
};

}  // namespace engine
