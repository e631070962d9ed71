#pragma once

#include <optional>
#include <string>

#include "core/ui/text/text_button.h"
#include "engine/ui/text/input_field.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Option::Modal {

/// A dialog that takes one line of the player's own words: screened here and by the server's
/// word check, then saved by the dialog's own operation. The opener hears of the text only once
/// it is saved; every refusal leaves the dialog open with the text for another try.
class ModalInputBase : public TAVRO::Modal::ModalBase {
 public:
  Step Open() override;
  Step Close() override;

  /// Set by the opener: the text as saved.
  Action<std::string> OnChange;

 protected:
  /// What a kind of input needs to know.
  struct Settings {
    std::string_view title;
    std::string_view sentence;
    std::string_view ok;
    std::string_view cancel;
    int characterLimit;
    std::string_view ngText;
    std::string_view ngButton;
    /// Also refuses web and mail addresses.
    bool bIntroduction;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual const Settings& Setting() const = 0;
  /// The player's text now on record.
  virtual std::string CurrentText() const = 0;
  /// Saves the text; true when the server stored it.
  virtual StepOf<bool> SetApi(std::string text) = 0;
  virtual void OnTextChanged() {}
  void OpenNgWordModal() const;

  OptionalRef<Text> textTitle;
  OptionalRef<Text> textSentence;
  OptionalRef<InputField> input;
  OptionalRef<::UI::TextButton> buttonCancel;
  OptionalRef<::UI::TextButton> buttonOk;
  FIELDS(ModalInputBase, textTitle, textSentence, input, buttonCancel, buttonOk)

 private:
  void StartOk() { StartCoroutine(OnOk()); }
  Step OnOk();
  void OnCancel();
  void StartClose();
  void SetInputEnabled(bool enabled);
  /// Whether the server's check accepts the text; nothing when it gave no answer.
  StepOf<std::optional<bool>> CheckWord(std::string text) const;

  Action<> closeAction;
  bool bClosing = false;
};

/// The player's name, up to ten characters.
class ModalNameEdit : public ModalInputBase {
 protected:
  const Settings& Setting() const override;
  std::string CurrentText() const override;
  StepOf<bool> SetApi(std::string text) override;
};

/// The player's introduction, up to 24 characters, with a counter.
class ModalIntroductionEdit : public ModalInputBase {
 protected:
  const Settings& Setting() const override;
  std::string CurrentText() const override;
  StepOf<bool> SetApi(std::string text) override;
  void OnTextChanged() override;

 private:
  OptionalRef<Text> textCount;
  FIELDS(ModalIntroductionEdit, textCount)
};

}  // namespace TAVRO::Option::Modal
