#pragma once

#include "core/ui/ui_base.h"
#include "engine/base/math.h"

namespace TAVRO::SceneMission {

/// What a drag over a paged screen does. It counts once it is `threshold` pixels long and mostly
/// horizontal (between 45 and 135 degrees from upward, exclusive); then, longer than `distance`,
/// to the right it shows the previous page (-1), to the left the next (+1).
struct Swipe {
  bool horizontal = false;
  int turn = 0;
};
Swipe SwipeOf(Vec2 drag, float threshold, float distance);
/// The swipe of a drag so far, by the event system's threshold and the game's swipe distance.
Swipe SwipeOf(const PointerEventData& data);
/// One drag event of a paged screen: once the drag is mostly horizontal `filter` blocks taps, and
/// a long enough one turns one page; `checked` keeps the rest of the gesture from turning more.
void OnSwipeDrag(const PointerEventData& data, bool& checked, const Ref<Image>& filter,
                 const Action<>& previous, const Action<>& next);
/// Frees the taps that `filter` blocked while a swipe was handled, two frames after its release.
Step ReleaseSwipeFilter(Ref<Image> filter);

}  // namespace TAVRO::SceneMission
