#pragma once

#include "options/modal/modal_credit.h"

namespace TAVRO::Option::Modal {

/// The privacy policy, the terms of use and the credits.
class ModalOther : public OptionModal {
 public:
  ENUM(ButtonKind, PrivacyPolicy = 0, TermOfUse = 1, Credit = 2)

  void AddItem(ButtonKind kind);
  Step Open() override;
  Step Close() override;

 protected:
  void Awake() override;
  std::string_view CloseKey() const override { return "OPTION_OTHER_CLOSE"; }

 private:
  void OpenItem(ButtonKind kind);

  OptionalRef<TAVRO::Modal::Button> buttonOther;  // The hidden template of an entry.
  OptionalRef<ModalCredit> modalCredit;
  FIELDS(ModalOther, buttonOther, modalCredit)

  /// From the start of closing until the next opening has come in: the pages stay shut.
  bool bFinished = false;
};

}  // namespace TAVRO::Option::Modal
