#pragma once

#include "devserver/api/call.h"
#include "net/records/gacha.h"

namespace devserver {

/// What the player has drawn.
struct GachaDraws {
  static constexpr std::string_view kDocument = "gacha";
  struct ModeState {
    int mode_id = 0;
    int count = 0;  ///< In single draws: a ten-draw counts ten.
    int first_used = 0;
    std::string end;  ///< When a repeating free draw is ready again.
    FIELDS(ModeState, mode_id, count, first_used, end)
  };
  struct Seen {
    int gacha_id = 0;
    FIELDS(Seen, gacha_id)
  };
  Array<Shared<ModeState>> modes;
  Array<Shared<Response::Gacha::History>> history;
  Array<Shared<Seen>> seen;
  FIELDS(GachaDraws, modes, history, seen)

  ModeState& Of(int modeId) { return RowFor(modes, &ModeState::mode_id, modeId); }
};

}  // namespace devserver
