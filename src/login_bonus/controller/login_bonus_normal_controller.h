#pragma once

#include "login_bonus/controller/login_bonus_controller_base.h"

namespace TAVRO::LoginBonus {

namespace UI {
class LoginBonusNormalView;
}

/// The everyday bonus: its numbered rewards in a row and today's stamp, each of which the skip
/// button can jump to its end.
class LoginBonusNormalController : public LoginBonusControllerBase {
 protected:
  void Setup(const Bonus& data) override;
  Step Reveal() override;
  Step Stamp(Bonus data) override;

 private:
  void SkipInProcess();
  void SkipStampProcess(int getNo);
  Step StampProcess(int getNo);
};

}  // namespace TAVRO::LoginBonus
