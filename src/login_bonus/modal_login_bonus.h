#pragma once

#include <string_view>
#include <vector>

#include "core/ui/text/text_button.h"
#include "login_bonus/login_bonus_day_cell.h"
#include "net/records/login_bonus.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneLoginBonus {

/// One login bonus: its days in a row, today's reward, and the button that receives it. Once the
/// server has given the reward the day is stamped and the button closes the dialog.
class ModalLoginBonus : public Modal::ModalBase {
 public:
  static constexpr std::string_view kTemplatePath = "LoginBonus/Modal_LoginBonus";
  using Bonus = Shared<Network::Response::LoginBonus::List>;

  using ModalBase::Open;
  /// Runs the whole dialog and ends once it is destroyed.
  Step Open(Bonus bonus);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeDays(const Bonus& bonus);
  void OnPressButton();
  /// Claims today's reward; true when the server gave it.
  StepOf<bool> Receive(Bonus bonus);

  Ref<Text> titleText;
  Ref<Text> dayText;
  Ref<Text> messageText;
  Ref<Transform> dayParent;
  Ref<GameObject> dayPrefab;
  Ref<::UI::TextButton> button;
  std::vector<Ref<LoginBonusDayCell>> days;
  bool pressed = false;
  Action<> backAction;
  FIELDS(ModalLoginBonus, titleText, dayText, messageText, dayParent, dayPrefab, button)
};

}  // namespace TAVRO::SceneLoginBonus
