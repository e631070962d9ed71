#pragma once

#include "core/ui/software_keyboard.h"
#include "core/ui/text/text_button.h"
#include "engine/ui/text/input_field.h"
#include "net/records/account.h"
#include "options/inherit/sns_button.h"
#include "options/root/view_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Option::Inherit {

/// The player's transfer code, with a button that copies it.
class InheritCode : public UIBase {
 public:
  void Init(const Shared<Network::Response::Takeover>& takeOver);
  void OnCopy();

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textId;
  OptionalRef<::UI::TextButton> buttonCopy;
  FIELDS(InheritCode, textTitle, textId, buttonCopy)

  std::string code;
};

/// One entry of the transfer password, masked as it is typed.
class PasswordView : public UIBase {
 public:
  static constexpr int kCharacterLimit = 20;

  /// `moveRoots` rise with the field when the on-screen keyboard would cover it.
  void Init(std::string title, bool registered, Action<> onEndEdit,
            std::vector<Ref<Transform>> moveRoots);
  std::string Password() const { return inputField ? inputField->text() : ""; }

 private:
  OptionalRef<OrbisUtil::SoftwareKeyboard> keyboard;
  OptionalRef<Text> textTitle;
  OptionalRef<InputField> inputField;
  FIELDS(PasswordView, keyboard, textTitle, inputField)
};

/// Readies the account for another device: its transfer code, and a password registered by
/// typing it twice, which the completion dialog then shows with the code.
class InheritViewController : public ViewBase {
 public:
  std::string ViewTitleLocalizeLabel() const override { return "OPTION_INHERIT_TITLE"; }
  void Init(OptionRoot& root) override;
  Step In(bool bImmediate) override;
  void OnOk();

  /// Whether a password is one the server takes: 6 to 20 letters and digits of ASCII.
  static bool IsValidPassword(std::string_view password);

 private:
  void UpdateOkButton();
  static void OpenFailedModal(std::string_view key);
  Step UpdateTakeoverPassword(std::string password);
  void OnTakeOver(Network::TakeoverType type, std::string id, Action<bool> didInherit);
  /// Links a social account, asking first when it belongs to another player.
  Step UpdateTakeoverCode(Network::TakeoverType type, std::string id, Action<bool> didInherit);
  Step OpenTutorialModal(bool bSetStep, bool isHelp);

  OptionalRef<Text> textSentence;
  OptionalRef<Text> textSentence1;
  OptionalRef<InheritCode> inheritCode;
  OptionalRef<PasswordView> pass01;
  OptionalRef<PasswordView> pass02;
  OptionalRef<SnsButton> buttonFacebook;
  OptionalRef<SnsButton> buttonTwitter;
  OptionalRef<SnsButton> buttonApple;
  OptionalRef<TAVRO::Modal::Button> buttonHelp;
  OptionalRef<Text> textCaution;
  OptionalRef<::UI::TextButton> buttonOk;
  /// What rises with a password field when the on-screen keyboard would cover it.
  std::vector<Ref<Transform>> moveRoots;
  FIELDS(InheritViewController, moveRoots, textSentence, textSentence1, inheritCode, pass01, pass02,
         buttonFacebook, buttonTwitter, buttonApple, buttonHelp, textCaution, buttonOk)

  Weak<OptionRoot> rootObj;
  Shared<Network::Response::Takeover> takeOver;
};

}  // namespace TAVRO::Option::Inherit
