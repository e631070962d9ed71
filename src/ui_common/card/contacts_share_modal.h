#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::Modal {
class Button;
}

namespace TAVRO::SceneContacts {

/// The small choice of a share: a sentence, up to two choices and cancel. A choice's action runs
/// before the dialog closes, `actionClose` once it has gone; it is a copy that destroys itself.
class ContactsShareModal : public UIBase {
 public:
  void Init(const std::string& sentence, const std::string& select1Text, Action<> actionSelect1,
            const std::string& select2Text, Action<> actionSelect2, const std::string& CancelText,
            Action<> actionCancel, Action<> actionClose);
  void Close();
  void OnBack();

 protected:
  void Awake() override;

 private:
  void InitChoice(const Ref<Modal::Button>& button, const std::string& text, Action<> action);
  Step Finish();

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<engine::Button> buttonBg;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textSentence;
  OptionalRef<Modal::Button> select1;
  OptionalRef<Modal::Button> select2;
  OptionalRef<Modal::Button> CancelBtn;
  Action<> closeAct;
  Action<> onCancel;
  FIELDS(ContactsShareModal, canvas, blur, buttonBg, anmInOut, textSentence, select1, select2,
         CancelBtn)
};

}  // namespace TAVRO::SceneContacts
