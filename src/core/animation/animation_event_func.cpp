/*
 * Filters clip events by their call: only "Func" reaches the OnEvent callback.
 */
#include "core/animation/animation_event_func.h"

namespace OrbisUtil::Animation {

COMPONENT(AnimationEventFunc)

void AnimationEventFunc::OnClipEvent(const ClipEvent& event) {
  if (event.call == "Func") Func(event.intValue);
}

}  // namespace OrbisUtil::Animation
