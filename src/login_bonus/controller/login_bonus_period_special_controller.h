#pragma once

#include "login_bonus/controller/login_bonus_controller_base.h"

namespace TAVRO::LoginBonus {

namespace UI {
class LoginBonusPeriodSpecialView;
}

/// A bonus of a period (beginner, comeback, limited): up to 15 rewards laid out by their count,
/// its dates, today's stamp and tomorrow's mark, and a character who speaks.
class LoginBonusPeriodSpecialController : public LoginBonusControllerBase {
 public:
  /// From this many rewards the bonus takes the smaller layout with its own title.
  static constexpr int kLargeLayoutRewards = 9;
  static constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm";

  /// The dates as the player's clock shows them; empty when either is missing.
  static std::string PeriodText(const Network::Response::LoginBonus::List& data);

 protected:
  void Setup(const Bonus& data) override;
  Step Stamp(Bonus data) override;

 private:
  Ref<UI::LoginBonusPeriodSpecialView> View() const;
  Step StampProcess(int getNo, int nextNo, int rewardNum);
};

}  // namespace TAVRO::LoginBonus
