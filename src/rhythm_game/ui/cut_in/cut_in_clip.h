// What every cut-in does with its clips: play one and hear when it is over.
#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// Plays `clip` and waits while it plays, from the end of this frame when `fromFrameEnd`, so that
/// a clip begun in this frame is seen playing; then calls `onEnd` when given. Run on the widget
/// itself, the wait and its call end with the widget.
Step PlayClipAndWait(Ref<Animation> animation, std::string clip, Action<> onEnd, bool fromFrameEnd);

}  // namespace TAVRO::RhythmGame::UI
