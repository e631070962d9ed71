#pragma once

#include "core/ui/text/text_button.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Option::Modal {

/// Says the transfer is ready: the code, and the password as the player typed it, so that they
/// can note both down.
class ModalInheriting : public TAVRO::Modal::ModalBase {
 public:
  using ModalBase::Open;
  Step Open(std::string pass);
  Step Close() override;

  /// Runs once the dialog has gone.
  Action<> OnClose;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartClose();

  OptionalRef<Text> textTitle;
  OptionalRef<Text> textSentence;
  OptionalRef<Text> textIdTitle;
  OptionalRef<Text> textInheritCode;
  OptionalRef<Text> textPassTitle;
  OptionalRef<Text> textPassword;
  OptionalRef<::UI::TextButton> buttonCopy;
  OptionalRef<TAVRO::Modal::Button> buttonClose;
  FIELDS(ModalInheriting, textTitle, textSentence, textIdTitle, textInheritCode, textPassTitle,
         textPassword, buttonCopy, buttonClose)

  std::string code;
  Action<> closeAction;
  bool bClosing = false;
};

}  // namespace TAVRO::Option::Modal
