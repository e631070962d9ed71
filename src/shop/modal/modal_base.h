#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::Shop::Modal {

/// What every dialog of the shop shares: the pop-up sound when it first shows, a closing step (blur
/// off, the subclass's closing clip, destroy, callback) and, when `isAutoFinish` is set, closing by
/// itself once the player has answered. A subclass hands it its canvas, registered with the scene
/// while the dialog lives, and its back action, on the back-key stack while it is shown.
class ModalBase : public UIBase {
 public:
  bool IsFinished() const { return isFinished; }
  /// `onDestroy` runs after the closing, destroyed or not.
  Step Finish(bool isDestroy, Action<> onDestroy = nullptr);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// The subclass's closing clip.
  virtual Step _Finish() = 0;
  /// From the subclass's Awake.
  void SetUp(const Ref<engine::Canvas>& dialogCanvas, Action<> onBack);
  /// Draws the phone frame as over an app while the dialog is up; gives the way it was drawn
  /// before, -1 without a frame.
  static int DrawPhoneFrameOverDialog();
  /// Puts back the drawing `DrawPhoneFrameOverDialog` gave, when there was a frame.
  static void RestorePhoneFrame(int renderType);

  bool isAutoFinish = false;
  /// Set by the subclass once the player has answered; cleared by its Init.
  bool isFinished = false;
  FIELDS(ModalBase, isAutoFinish)

 private:
  Step FirstActivation();

  Ref<engine::Canvas> registeredCanvas;
  Action<> backAction;
};

}  // namespace TAVRO::Shop::Modal
