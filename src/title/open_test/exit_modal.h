#pragma once

#include "core/animation/animation_in_out.h"
#include "core/prelude.h"
#include "engine/ui/widgets/button.h"

/// The staff's question whether to leave for the open test's title.
class ExitModal : public Component {
 public:
  /// `onResult` hears true when the staff decided to leave.
  void Open(Action<bool> onResult);
  void Close();
  void OnDecide();
  void OnCancel();
  void OnCloseFinish();

 private:
  Ref<OrbisUtil::Animation::AnimationInOut> m_animationInOut;
  Ref<Button> buttonDecide;
  Ref<Button> buttonCancel;
  FIELDS(ExitModal, m_animationInOut, buttonDecide, buttonCancel)

  Action<bool> m_onResult;
  bool m_isDecide = false;

 protected:
  void Awake() override;
};
