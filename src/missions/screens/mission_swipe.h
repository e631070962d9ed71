#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneMission {

/// One drag event of a paged screen, read as every swipe of the game is
/// (`Common::SidewaysStep` with the game's swipe distance): once the drag is sideways `filter`
/// blocks taps, and one that runs far enough turns one page, to the right the previous one and to
/// the left the next; `checked` keeps the rest of the gesture from turning more.
void OnSwipeDrag(const PointerEventData& data, bool& checked, const Ref<Image>& filter,
                 const Action<>& previous, const Action<>& next);
/// Frees the taps that `filter` blocked while a swipe was handled, two frames after its release.
Step ReleaseSwipeFilter(Ref<Image> filter);

}  // namespace TAVRO::SceneMission
