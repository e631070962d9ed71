/*
 * Compares the world corners of a list's view with those of its outermost entries, after ruling
 * out a list smaller than its view.
 */
#include "room_date/ui/scroll_arrows.h"

namespace TAVRO::RoomDate {
namespace {

// Corners as the transform gives them: lower left, upper left, upper right, lower right.
constexpr int kLowerLeft = 0;
// Two opposite corners are enough: this one gives the top and the right edge, the lower left one
// the bottom and the left.
constexpr int kUpperRight = 2;

}  // namespace

HiddenEnds HiddenPastEnds(const ScrollRect& scroll, const Ref<Transform>& first,
                          const Ref<Transform>& last, bool vertical) {
  const Ref<Transform> view = scroll.viewRect();
  const Vec2 viewSize = view->rect().size();
  const Vec2 contentSize = scroll.content->rect().size();
  const bool fits = vertical ? viewSize.y > contentSize.y : viewSize.x > contentSize.x;
  if (fits || !first || !last) return {};
  const auto viewAt = view->GetWorldCorners();
  const auto firstAt = first->GetWorldCorners();
  const auto lastAt = last->GetWorldCorners();
  if (vertical) {
    // For an entry from 60 up to 100 the mark is (300 + 60) / 4 = 90, so it counts as hidden once
    // the view's top is below 90.
    const float firstMark = (3 * firstAt[kUpperRight].y + firstAt[kLowerLeft].y) / 4;
    const float lastMark = (lastAt[kUpperRight].y + 3 * lastAt[kLowerLeft].y) / 4;
    return {viewAt[kUpperRight].y < firstMark, lastMark < viewAt[kLowerLeft].y};
  }
  const float firstMark = (3 * firstAt[kUpperRight].x + firstAt[kLowerLeft].x) / 4;
  const float lastMark = (lastAt[kUpperRight].x + 3 * lastAt[kLowerLeft].x) / 4;
  return {firstMark<viewAt[kLowerLeft].x, lastMark> viewAt[kUpperRight].x};
}

}  // namespace TAVRO::RoomDate
