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

/// What the player has drawn from the box gachas of events.
struct BoxGachaDraws {
  static constexpr std::string_view kDocument = "box_gacha";
  struct Event {
    int event_id = 0;
    int is_page_view = 0;
    FIELDS(Event, event_id, is_page_view)
  };
  struct Reward {
    int reward_id = 0;
    int get_count = 0;
    FIELDS(Reward, reward_id, get_count)
  };
  struct Gacha {
    int box_gacha_id = 0;
    int box_id = 0;               ///< The current box; 0 until the first look.
    Array<Shared<Reward>> drawn;  ///< Of the current box only: a new box starts full.
    FIELDS(Gacha, box_gacha_id, box_id, drawn)
  };
  Array<Shared<Event>> events;
  Array<Shared<Gacha>> gachas;
  FIELDS(BoxGachaDraws, events, gachas)

  Event& OfEvent(int eventId) { return RowFor(events, &Event::event_id, eventId); }
  Gacha& Of(int boxGachaId) { return RowFor(gachas, &Gacha::box_gacha_id, boxGachaId); }
};

/// Gives a card drawn from a gacha: a duplicate raises its skill, or at the highest turns into
/// stubs.
Shared<Response::CardResult> GiveGachaCard(Call& call, int cardId);

}  // namespace devserver
