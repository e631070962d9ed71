#pragma once

#include <string>

#include "core/ui/software_keyboard.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/ui/text/input_field.h"
#include "engine/ui/widgets/dropdown.h"

namespace TAVRO::ScenePrologue {

/// The player's name and birthday. It destroys itself once the server has stored both, which is
/// what the prologue waits for; every refusal leaves it open for another try.
class NameEdit : public UIBase {
 public:
  /// The birthday's year, a leap year, so that 29 February exists.
  static constexpr int kBirthYear = 2000;
  static constexpr int kDaysPerMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  void OnChangeMonth(int index);
  /// 0 leaves the day list empty.
  void SetDays(int month);
  void OnOk();

 protected:
  void Awake() override;

 private:
  Step _OnOk();
  /// A one-button notice that a tap beside it also closes; the entry stays.
  static void OpenNotice(std::string_view textKey, std::string_view buttonKey);

  OptionalRef<Text> textMessage;
  OptionalRef<Text> textNameTitle;
  OptionalRef<Text> textMonthTitle;
  OptionalRef<Text> textDaysTitle;
  OptionalRef<::UI::TextButton> buttonOk;
  OptionalRef<InputField> inputFieldName;
  OptionalRef<Dropdown> dropdownMonth;
  OptionalRef<Dropdown> dropdownDays;
  /// Lifts the entry while the on-screen keyboard would cover the name.
  OptionalRef<OrbisUtil::SoftwareKeyboard> keyboard;
  FIELDS(NameEdit, textMessage, textNameTitle, textMonthTitle, textDaysTitle, buttonOk,
         inputFieldName, dropdownMonth, dropdownDays, keyboard)
};

}  // namespace TAVRO::ScenePrologue
