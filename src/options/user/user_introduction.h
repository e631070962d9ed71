#pragma once

#include "ui_common/modal/modal_button.h"

namespace TAVRO::Option::User {

/// The profile's introduction: its heading, the player's text and the button that edits it.
class UserIntroduction : public UIBase {
 public:
  void UpdateText(std::string text) { SetPlainText(textIntroduction, std::move(text)); }

  Action<> OnEdit;

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textIntroduction;
  OptionalRef<TAVRO::Modal::Button> button;
  FIELDS(UserIntroduction, textTitle, textIntroduction, button)
};

}  // namespace TAVRO::Option::User
