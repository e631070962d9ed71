#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"

namespace TAVRO::SceneTitle {

/// Asks the player to accept the terms of use. Tapping beside it cancels; declining asks again and
/// then leaves the game.
class ModalTermsOfService : public UIBase {
 public:
  /// Ends once the dialog is gone, with true when the player cancelled.
  StepOf<bool> Open();
  bool IsCancel = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenDocument(Network::ServerSettingType document);
  void OnCancel();
  void OnDisagree();
  void OnBack();
  void OpenDisagree(bool fromBackKey);
  void Leave();

  OptionalRef<Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textSentence;
  OptionalRef<::UI::TextButton> buttonTermsOfService;
  OptionalRef<::UI::TextButton> buttonPrivacy;
  OptionalRef<::UI::TextButton> buttonNo;
  OptionalRef<::UI::TextButton> buttonOk;
  FIELDS(ModalTermsOfService, canvas, blur, eventTrigger, anmInOut, textSentence,
         buttonTermsOfService, buttonPrivacy, buttonNo, buttonOk)

  bool bFinished = false;
};

}  // namespace TAVRO::SceneTitle
