#pragma once

#include "core/prelude.h"
#include "engine/anim/animation_clip.h"

namespace OrbisUtil::Animation {

/// Passes the number of each `<Event call="Func" int="..."/>` of its object's clips to a callback.
class AnimationEventFunc : public Component, public ClipEventReceiver {
 public:
  void Func(int intValue) { OnEvent(intValue); }

  Action<int> OnEvent;

 private:
  void OnClipEvent(const ClipEvent& event) override;

  FIELDS(AnimationEventFunc, OnEvent)
};

}  // namespace OrbisUtil::Animation
