#pragma once

#include "core/animation/animation_in_out.h"
#include "core/behaviour/behaviour_base.h"

namespace TAVRO::SceneQuest::ModalControl {

/// Plays a dialog's in-animation when it opens and its out-animation when it closes. Without an
/// animation the dialog opens and closes at once.
class ModalControl : public BehaviourBase {
 public:
  Step In();
  /// The out-animation, then `onFinish`, then the dialog goes.
  Step Finish(Action<> onFinish = nullptr);
  /// The same, and the dialog stays.
  Step FinishNotDestroy(Action<> onFinish = nullptr);

 private:
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  FIELDS(ModalControl, anmInOut)
};

}  // namespace TAVRO::SceneQuest::ModalControl
