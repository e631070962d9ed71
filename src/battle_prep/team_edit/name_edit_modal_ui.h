#pragma once

#include "core/ui/software_keyboard.h"
#include "core/ui/ui_base.h"
#include "engine/ui/text/input_field.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

/// The dialog in which a team gets a new name.
class NameEditModalUI : public UIBase {
 public:
  void Initialize(std::string nowTeamName, Action<> canselEvent, Action<> okEvent);
  std::string GetEditedName() const { return inputField ? inputField->text() : ""; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnCancel();

  Ref<Canvas> canvas;
  OptionalRef<Text> modalTitleText;
  OptionalRef<Text> modalSentenceText;
  Ref<InputField> inputField;
  Ref<ButtonExtention> cancelButton;
  Ref<ButtonExtention> okButton;
  OptionalRef<Text> cancelButtonText;
  OptionalRef<Text> okButtonText;
  /// The dialog's body, which rises over an on-screen keyboard while the name is typed.
  OptionalRef<Transform> modalObj;
  OptionalRef<OrbisUtil::SoftwareKeyboard> keyboard;
  Action<> cancelAction;
  FIELDS(NameEditModalUI, canvas, modalTitleText, modalSentenceText, inputField, cancelButton,
         okButton, cancelButtonText, okButtonText, modalObj, keyboard)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
