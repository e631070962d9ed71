#pragma once

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::Adv {

/// The step host of one play, on an object that survives scene loads. The play's runner, loader
/// and commands start their steps on it; the play destroys it at its end, which stops them all.
/// One per play, not one for all: a past chat plays over the chat it paused and ends first, and
/// a shared host would stop the paused chat's steps with its own, leaving that chat hung.
class AdvCoroutineManager : public BehaviourBase {
 public:
  static Ref<AdvCoroutineManager> Create();
  FIELDS(AdvCoroutineManager)
};

}  // namespace TAVRO::Adv
