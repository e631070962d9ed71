#pragma once

#include <string>

#include "net/records/login_bonus.h"

namespace TAVRO::LoginBonus {

/// Tells what a claim gave: one toast per result row, in the rows' order.
class LoginBonusToast {
 public:
  using Result = Shared<Network::Response::LoginBonusResult::List>;

  static void SetRewardToast(const Array<Result>& results);
  /// The toast's text for one row; empty when the master data lack what it gave.
  static std::string RewardText(const Network::Response::LoginBonusResult::List& result);
};

}  // namespace TAVRO::LoginBonus
