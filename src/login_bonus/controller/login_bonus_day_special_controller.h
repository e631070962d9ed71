#pragma once

#include "login_bonus/controller/login_bonus_controller_base.h"

namespace TAVRO::LoginBonus {

namespace UI {
class LoginBonusDaySpecialView;
class LoginBonusItemSet;
}  // namespace UI

/// A one-day bonus: all its rewards (up to seven) are the day's and are stamped together, and a
/// character speaks.
class LoginBonusDaySpecialController : public LoginBonusControllerBase {
 public:
  /// The row of places for that many rewards; none past seven.
  static Ref<UI::LoginBonusItemSet> SetFor(const UI::LoginBonusDaySpecialView& view, int count);

 protected:
  void Setup(const Bonus& data) override;
  Step Stamp(Bonus data) override;

 private:
  Step StampProcess();
};

}  // namespace TAVRO::LoginBonus
