// The player's birthday: on that game day the home celebrates it once, until the player has seen
// the celebration.
#include "devserver/operations/birthday.h"

#include "devserver/api/operation.h"
#include "devserver/operations/event_rules.h"
#include "devserver/player/gacha_draws.h"
#include "devserver/player/profile.h"
#include "net/api/notice.h"
#include "net/records/event.h"

namespace devserver {
namespace {

/// The event under which the home shows a player's birthday.
constexpr int kBirthdayEventId = 801;
/// The last year whose birthday the player has seen celebrated.
struct BirthdayViews {
  static constexpr std::string_view kDocument = "birthday_views";
  int year = 0;
  FIELDS(BirthdayViews, year)
};

bool IsBirthday(const Response::User::List& user, DateTime day) {
  return user.birth_day_month == day.Month() && user.birth_day_date == day.Day();
}

/// Single draws of all the gacha's modes.
int DrawsOf(Call& call, int gachaId) {
  const auto gacha = call.master().master_gacha.list.Find(
      [&](const auto& row) { return row && row->gacha_id == gachaId; });
  if (!gacha) return 0;
  auto& draws = call.Get<GachaDraws>();
  int count = 0;
  for (const auto& mode : gacha->mode)
    if (const auto drawn =
            mode ? draws.modes.Find([&](const auto& row) { return row->mode_id == mode->mode_id; })
                 : nullptr)
      count += drawn->count;
  return count;
}

void FillBirthday(Call& call, Response::EventBirthDay& record) {
  if (!IsPlayersBirthday(call)) return;
  const DateTime day = StartOfGameDay(call.now);
  record.id = kBirthdayEventId;
  record.is_view = call.Get<BirthdayViews>().year == day.Year() ? 1 : 0;
  record.close = day.AddDays(1).ToString();
  record.gacha_id = kBirthdayGachaId;
  record.gacha_count = DrawsOf(call, kBirthdayGachaId);
}
REGISTER(RecordSource, Supply<FillBirthday>())

void ViewBirthdayEvent(CallOf<Api::InfoViewEventUrl>& call) {
  // The other events' rule pages are noted with the released events.
  if (call.body.event_id != kBirthdayEventId) {
    ViewEventRules(call, call.body.event_id);
    return;
  }
  const DateTime day = StartOfGameDay(call.now);
  Require(IsBirthday(call.Get<Profile>().user, day), "not the player's birthday");
  call.Get<BirthdayViews>().year = day.Year();
}
REGISTER(Operation, Serve<ViewBirthdayEvent>())

}  // namespace

bool IsPlayersBirthday(Call& call) {
  return IsBirthday(call.Get<Profile>().user, StartOfGameDay(call.now));
}

}  // namespace devserver
