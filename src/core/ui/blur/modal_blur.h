#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/graphics/canvas.h"

namespace Common::Modal {

/// Placed on every dialog. While dialogs are open the screen behind them is blurred and only the
/// newest one is sharp, on the Modal layer; the blur ends with the last of them, except where it
/// was on before the first, for a screen that blurs itself (the home's app list).
///
///     <Panel name="Modal_Help"><Canvas/><ModalBlur/> ... </Panel>
///
/// Becoming active opens it. A dialog calls Close as its closing step begins, before its own
/// closing clip; being deactivated or destroyed closes it too, once. What is blurred: the cameras
/// with CameraBlurTarget under the scene's CameraBlur (include "Blur/CameraBlur"), and those with a
/// CameraBlurEffect.
class ModalBlur : public BehaviourBase {
 public:
  void Close();
  /// Forgets every open dialog.
  static void ResetList();
  /// How many dialogs are open.
  static int Counter();

  /// Hide the button of the quick-launch bar while this dialog is open.
  bool isDisableLauncher = true;
  /// Fade the blur out when this is the last dialog to close, rather than end it at once.
  bool bPlayBlurAnim = true;
  FIELDS(ModalBlur, isDisableLauncher, bPlayBlurAnim)

 protected:
  void OnEnable() override;
  void OnDisable() override { Close(); }

 private:
  void Open();
  void MoveTo(int layer);
  void EndBlur();

  bool isBlur = false;
  std::vector<Ref<Canvas>> canvases;
  /// Whether the quick-launch button showed as this dialog opened; its closing puts that back.
  bool bLauncherEnabled = true;
};

}  // namespace Common::Modal
