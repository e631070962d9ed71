#include "engine/render/changed_areas.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// Each box is drawn with the batches that reach into it, so scattered small changes, such as
/// drifting particles, stay apart up to this many.
constexpr size_t kMostBoxes = 16;
/// Boxes closer than this, in pixels, are drawn as one.
constexpr float kNear = 16;
/// Antialiasing and rounding may reach this far, in pixels, past a triangle's box.
constexpr float kEdgeReach = 1;

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

float Area(const Rect& box) { return box.width * box.height; }

bool AreNear(const Rect& a, const Rect& b) {
  const Rect grown = Rect::FromCorners(a.min() - kNear, a.max() + kNear);
  return grown.Intersection(b).width >= 0 && grown.Intersection(b).height >= 0;
}

}  // namespace

void ChangedAreas::Add(const Rect& box) {
  Rect merged = box;
  // A merged box may now come near others.
  for (auto near = boxes_.end(); (near = std::ranges::find_if(boxes_, [&](const Rect& other) {
                                    return AreNear(merged, other);
                                  })) != boxes_.end();) {
    merged = Union(merged, *near);
    boxes_.erase(near);
  }
  boxes_.push_back(merged);
  if (boxes_.size() > kMostBoxes) MergeNearest();
}

void ChangedAreas::MergeNearest() {
  size_t first = 0, second = 1;
  float leastWaste = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < boxes_.size(); ++i) {
    for (size_t j = i + 1; j < boxes_.size(); ++j) {
      const float waste = Area(Union(boxes_[i], boxes_[j])) - Area(boxes_[i]) - Area(boxes_[j]);
      if (waste < leastWaste) std::tie(leastWaste, first, second) = std::tuple(waste, i, j);
    }
  }
  const Rect merged = Union(boxes_[first], boxes_[second]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(first));
  Add(merged);
}

std::vector<Rect> ChangedAreas::Boxes() const {
  std::vector<Rect> boxes;
  for (const Rect& box : boxes_) {
    boxes.push_back(
        Rect::FromCorners(glm::floor(box.min() - kEdgeReach), glm::ceil(box.max() + kEdgeReach)));
  }
  return boxes;
}

}  // namespace engine
