// The rewarded adverts a player may still watch today, one allowance for AP and one for plays.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

struct Adverts {
  static constexpr std::string_view kDocument = "adverts";
  /// The Japan calendar day the allowances below are for, as the game counts them too.
  std::string day;
  int count = 0;
  int battle_count = 0;
  FIELDS(Adverts, day, count, battle_count)

  /// Today's allowances, refilled from the server settings on the first look of a new day.
  static Adverts& Today(Call& call);
};

/// The value of a server setting, 0 without the setting.
int ServerSettingValue(Call& call, ServerSettingType type);

}  // namespace devserver
