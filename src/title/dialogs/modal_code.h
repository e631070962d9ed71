#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/ui/text/input_field.h"

namespace TAVRO::SceneTitle {

/// One labelled row of the code entry.
class CodeInput : public UIBase {
 public:
  void Init(std::string label, int characterLimit);
  std::string Text() const { return inputField ? inputField->text() : ""; }

 private:
  OptionalRef<engine::Text> textInfo;
  OptionalRef<InputField> inputField;
  FIELDS(CodeInput, textInfo, inputField)
};

/// Takes the id and password of an account to take over. It stays up until its own buttons close
/// it, whatever the takeover gives.
class ModalCode : public UIBase {
 public:
  static constexpr int kIdLimit = 12;
  static constexpr int kPasswordLimit = 20;

  Step Open();
  Step Close();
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
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  FIELDS(ModalCode, inputId, inputPass, buttonCancel, buttonOk, anmInOut)
};

}  // namespace TAVRO::SceneTitle
