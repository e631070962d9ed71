// What the player has of the login bonuses.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/api/call.h"

namespace devserver {

/// How far the player has come with each bonus, and the campaigns he was invited to.
struct LoginBonusProgress {
  static constexpr std::string_view kDocument = "login_bonuses";
  struct Bonus {
    int login_bonus_id = 0;
    /// Game days counted, from the first.
    int login_count = 0;
    /// The start of the game day counted last, and of the day whose reward was taken last.
    std::string counted_day;
    std::string received_day;
    FIELDS(Bonus, login_bonus_id, login_count, counted_day, received_day)
  };
  std::vector<Bonus> bonuses;
  std::vector<int> invited;
  FIELDS(LoginBonusProgress, bonuses, invited)

  Bonus& For(int id) {
    const auto found = std::ranges::find(bonuses, id, &Bonus::login_bonus_id);
    if (found != bonuses.end()) return *found;
    return bonuses.emplace_back(Bonus{.login_bonus_id = id});
  }
};

}  // namespace devserver
