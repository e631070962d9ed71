#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "engine/ui/graphics/canvas.h"
#include "options/system/performance_view_controller.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::SceneTitle {

/// The performance settings in a dialog over the title. OK and the back key keep the choices
/// and close it; a new level changes the resolution first, over the screen fade.
class ModalPerformance : public Option::System::PerformanceViewController {
 public:
  void SetToggle(const Ref<Option::System::SystemToggle>& toggle, int index) override;
  void OnOk() override;
  Step ChangeResolution() override;
  Step Close();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  Step PlayIn();

  OptionalRef<Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<Modal::Button> buttonBg;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  FIELDS(ModalPerformance, canvas, blur, buttonBg, anmInOut)

  Action<> backAction;
  /// OK and the back key both decide; one pressed during the closing clip would save and close a
  /// second time.
  bool bClosing = false;
};

}  // namespace TAVRO::SceneTitle
