#pragma once

#include "core/ui/software_keyboard.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/ui/text/input_field.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneTitle {

/// One labelled row of the code entry.
class CodeInput : public UIBase {
 public:
  void Init(std::string label, int characterLimit);
  /// `root` rises with the row's field when the on-screen keyboard would cover it.
  void BindKeyboard(Ref<Transform> root);
  std::string Text() const { return inputField ? inputField->text() : ""; }

 private:
  OptionalRef<OrbisUtil::SoftwareKeyboard> keyboard;
  OptionalRef<engine::Text> textInfo;
  OptionalRef<InputField> inputField;
  FIELDS(CodeInput, keyboard, textInfo, inputField)
};

/// Takes the id and password of an account to take over. It stays up until its own buttons close
/// it, whatever the takeover gives.
class ModalCode : public Modal::ModalBase {
 public:
  static constexpr int kIdLimit = 12;
  static constexpr int kPasswordLimit = 20;

  /// Destroys the entry once it has gone.
  Step Close() override;
  void OnOk();
  /// A notice that leaves the entry open.
  static void OpenFailedModal(std::string_view key);

  Action<std::string, std::string> OnTakeover;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBack() { StartCoroutine(Close()); }

  OptionalRef<CodeInput> inputId;
  OptionalRef<CodeInput> inputPass;
  OptionalRef<::UI::TextButton> buttonCancel;
  OptionalRef<::UI::TextButton> buttonOk;
  FIELDS(ModalCode, inputId, inputPass, buttonCancel, buttonOk)
};

}  // namespace TAVRO::SceneTitle
