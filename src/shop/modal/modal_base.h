#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Shop::Modal {

/// What every dialog of the shop shares: the pop-up sound when it first shows, a closing step (blur
/// off, the subclass's closing clip, destroy, callback) and, when `isAutoFinish` is set, closing by
/// itself once the player has answered.
class ModalBase : public UIBase {
 public:
  bool IsFinished() const { return isFinished; }
  /// `onDestroy` runs after the closing, destroyed or not.
  Step Finish(bool isDestroy, Action<> onDestroy = nullptr);

 protected:
  void Start() override;
  /// The subclass's closing clip.
  virtual Step _Finish() = 0;

  bool isAutoFinish = false;
  /// Set by the subclass once the player has answered; cleared by its Init.
  bool isFinished = false;
  FIELDS(ModalBase, isAutoFinish)

 private:
  Step FirstActivation();
};

}  // namespace TAVRO::Shop::Modal
