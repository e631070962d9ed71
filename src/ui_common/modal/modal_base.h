#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Modal {

/// The base of the feature dialogs. Open and Close play the in and out clips behind the touch
/// block, so nothing can be tapped and the back key does nothing while the dialog moves; Close
/// also ends the blur behind it. A subclass destroys itself after Close.
class ModalBase : public UIBase {
 public:
  virtual Step Open();
  virtual Step Close();

 protected:
  void Awake() override;

  OptionalRef<Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<Button> buttonBg;  // Covers the background.
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;

 private:
  FIELDS(ModalBase, canvas, blur, buttonBg, anmInOut)
};

}  // namespace TAVRO::Modal
