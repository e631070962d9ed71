#pragma once

#include "login_bonus/controller/login_bonus_controller_base.h"

namespace TAVRO::LoginBonus {

/// The subscribers' bonus: a curtain opens on its numbered rewards, under a light until the
/// pattern arrives, and today's reward takes the VIP stamp.
class LoginBonusVipController : public LoginBonusControllerBase {
 public:
  void Cleanup() override;

 protected:
  void Setup(const Bonus& data) override;
  Step Reveal() override;
  Step Stamp(Bonus data) override;
  void OnPatternShown(bool shown) override;

 private:
  Step CurtainProcess();
  Step StampProcess(int getNo);

  Coroutine coVipCurtainProcess;
};

}  // namespace TAVRO::LoginBonus
