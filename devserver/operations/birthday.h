// The player's birthday, which the home and the gacha keep for that game day.
#pragma once

#include "devserver/api/call.h"

namespace devserver {

/// The gacha offered only on the player's birthday.
inline constexpr int kBirthdayGachaId = 802;

/// Whether the current game day is the player's birthday.
bool IsPlayersBirthday(Call& call);

}  // namespace devserver
