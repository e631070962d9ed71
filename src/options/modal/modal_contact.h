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

 protected:
  void Awake() override;
  std::string_view CloseKey() const override { return "OPTION_CONTACTS_CLOSE"; }
  void BindButtons() override;

 private:
  std::vector<OptionalRef<TAVRO::Modal::Button>> buttons;  // Indexed by ButtonKind.
  FIELDS(ModalContact, buttons)
};

}  // namespace TAVRO::Option::Modal
