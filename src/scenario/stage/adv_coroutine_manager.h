#pragma once

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::Adv {

/// The step host of one play, on an object that survives scene loads. The play's runner, loader
/// and commands start their steps on it; the play destroys it at its end, which stops them all
/// and leaves any other play alone.
class AdvCoroutineManager : public BehaviourBase {
 public:
  static Ref<AdvCoroutineManager> Create();
  FIELDS(AdvCoroutineManager)
};

}  // namespace TAVRO::Adv
