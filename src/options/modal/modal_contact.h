#pragma once

#include <vector>

#include "options/modal/option_modal.h"

namespace TAVRO::Option::Modal {

/// Where to ask for help: the questions often asked, and the support's page.
class ModalContact : public OptionModal {
 public:
  ENUM(ButtonKind, FAQ = 0, Support = 1)

  Step Open() override;
  void SetButtonAction(ButtonKind kind);
  /// Starts a mail to `address` in the player's mail program, its subject and body filled in as
  /// they are given. The dialog's own buttons do not use it.
  static void OpenMailer(const std::string& address, const std::string& subject,
                         const std::string& body);

 protected:
  void Awake() override;
  std::string_view CloseKey() const override { return "OPTION_CONTACTS_CLOSE"; }
  void BindButtons() override;

 private:
  std::vector<OptionalRef<TAVRO::Modal::Button>> buttons;  // Indexed by ButtonKind.
  FIELDS(ModalContact, buttons)
};

}  // namespace TAVRO::Option::Modal
