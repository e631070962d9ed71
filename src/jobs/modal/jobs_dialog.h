#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneJOBS::UI::Modal {

/// The back-key life that every dialog of the jobs app shares. While it shows, the back key waits;
/// its opening pushes `BackKeyAction` once it is ready, and hiding it takes that action off the
/// stack wherever its close began.
class JobsDialog : public UIBase {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// What the back key does while the dialog is on top.
  virtual void OnBackKey() = 0;
  Action<> BackKeyAction() { return {this, &JobsDialog::OnBackKey}; }

  /// Plays `clip` of the dialog's animation to its end with taps held off; nothing without one.
  static Step PlayWithTapsHeld(Ref<Animation> anim, std::string clip);
};

}  // namespace TAVRO::SceneJOBS::UI::Modal
