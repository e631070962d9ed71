#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/text/input_field.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

/// The dialog in which a team gets a new name.
class NameEditModalUI : public UIBase {
 public:
  void Initialize(std::string nowTeamName, Action<> canselEvent, Action<> okEvent);
  std::string GetEditedName() const { return inputField ? inputField->text() : ""; }

 protected:
  void OnDisable() override;

 private:
  void OnCancel();

  OptionalRef<Text> modalTitleText;
  OptionalRef<Text> modalSentenceText;
  Ref<InputField> inputField;
  Ref<ButtonExtention> cancelButton;
  Ref<ButtonExtention> okButton;
  OptionalRef<Text> cancelButtonText;
  OptionalRef<Text> okButtonText;
  Action<> cancelAction;
  FIELDS(NameEditModalUI, modalTitleText, modalSentenceText, inputField, cancelButton, okButton,
         cancelButtonText, okButtonText)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
