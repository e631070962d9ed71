// The sample world's periods as the local server sees them: near dates move with the server's
// first day, the sample's "always" and "never" stay, and any day shows the same time left.
#include "devserver/sample_calendar.h"

#include <gmock/gmock.h>

#include <cmath>

#include "devserver/server.h"
#include "net/records/event.h"
#include "net/records/server_date.h"
#include "tests/support/engine_test.h"

namespace {

using devserver::SampleCalendar;
using TAVRO::Network::Response::ParseServerDate;

TEST(SampleCalendarTest, MovesWholeWireDatesByTheDaysSinceTheAnchor) {
  // 22 days after the anchor, late in the day: only the day counts.
  const SampleCalendar calendar(DateTime(2027, 1, 1, 23, 59, 0));
  ASSERT_EQ(calendar.days(), 22);
  const struct {
    const char* json;
    const char* seen;
  } cases[] = {
      {R"({"end":"2026-12-24 04:00:00 +00:00"})", R"({"end":"2027-01-15 04:00:00 +00:00"})"},
      // The time of day and the zone stay as written, across a month and a year.
      {R"(["2026-12-31 23:30:00 +09:00","2026-11-30 00:00:00 -05:00"])",
       R"(["2027-01-22 23:30:00 +09:00","2026-12-22 00:00:00 -05:00"])"},
      // "Since always" and "for ever".
      {R"(["2020-01-01 00:00:00 +00:00","2099-12-31 04:00:00 +00:00"])",
       R"(["2020-01-01 00:00:00 +00:00","2099-12-31 04:00:00 +00:00"])"},
      // Not a whole date of the wire form: inside a text, without a zone, impossible.
      {R"({"text":"ends 2026-12-24 04:00:00 +00:00","b":"2026-12-24 04:00:00","c":"2026-02-30 04:00:00 +00:00"})",
       R"({"text":"ends 2026-12-24 04:00:00 +00:00","b":"2026-12-24 04:00:00","c":"2026-02-30 04:00:00 +00:00"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(calendar.Move(c.json), c.seen) << c.json;
  EXPECT_EQ(calendar.Move(DateTime(2026, 12, 24, 4, 0, 0)), DateTime(2027, 1, 15, 4, 0, 0));
  EXPECT_EQ(SampleCalendar(DateTime(2026, 11, 30)).Move(R"(["2026-12-24 04:00:00 +00:00"])"),
            R"(["2026-12-14 04:00:00 +00:00"])")
      << "a server before the anchor moves them back";
}

/// A server whose clock starts `offset` from the machine's, as if started on another day.
std::unique_ptr<devserver::Server> StartedOn(TimeSpan offset) {
  return std::make_unique<devserver::Server>(
      devserver::Server::Options{.packedDir = PackedDir(), .clockOffset = offset, .log = {}});
}

using TimesLeft = std::vector<std::pair<int, TimeSpan>>;

/// What is left of every dated event icon, and of every master event that ends within two years
/// (the birthday's has no year), on that server's clock.
std::pair<TimesLeft, TimesLeft> TimesLeftOn(devserver::Server& server) {
  using Icon = TAVRO::Network::Response::EventIcon::List;
  constexpr double kTwoYears = 2 * 365;
  TimesLeft icons;
  TimesLeft events;
  server.Edit(0, [&](devserver::Call& call) {
    for (const Icon& icon : call.Table<Icon>("event_icons")) {
      if (!icon.close.empty()) icons.emplace_back(icon.id, ParseServerDate(icon.close) - call.now);
    }
    for (const auto& event : call.master().master_event.list) {
      const TimeSpan left = ParseServerDate(event->end) - call.now;
      if (std::abs(left.TotalDays()) < kTwoYears) events.emplace_back(event->id, left);
    }
  });
  return {icons, events};
}

void ExpectTheSame(const TimesLeft& seen, const TimesLeft& expected, TimeSpan offset) {
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t at = 0; at < seen.size(); ++at) {
    EXPECT_EQ(seen[at].first, expected[at].first);
    // Both read the machine's clock, a moment apart.
    EXPECT_NEAR(seen[at].second.TotalMinutes(), expected[at].second.TotalMinutes(), 1)
        << "event " << expected[at].first << " on day " << offset.TotalDays();
  }
}

TEST(SampleCalendarTest, TheSameSampleOnAnyServerDayShowsTheSameTimeLeft) {
  const auto [icons, events] = TimesLeftOn(*StartedOn({}));
  ASSERT_FALSE(icons.empty());
  ASSERT_FALSE(events.empty());
  for (const TimeSpan offset : {TimeSpan::FromDays(40), TimeSpan::FromDays(-400)}) {
    const auto [otherIcons, otherEvents] = TimesLeftOn(*StartedOn(offset));
    ExpectTheSame(otherIcons, icons, offset);
    ExpectTheSame(otherEvents, events, offset);
  }
  // As in a live game: the home's icons go within weeks, none years on.
  for (const auto& [id, left] : icons) {
    EXPECT_GT(left.TotalDays(), 1) << id;
    EXPECT_LT(left.TotalDays(), 60) << id;
  }
}

TEST(SampleCalendarTest, TheSameFilesSeenOnAnotherDayAreOtherContent) {
  const Path packed = PackedDir();
  const DateTime today = DateTime::UtcNow();
  EXPECT_NE(devserver::World(packed, today).Digest(),
            devserver::World(packed, today.AddDays(1)).Digest());
  EXPECT_EQ(devserver::World(packed, today).Digest(),
            devserver::World(packed, today.Date()).Digest());
}

}  // namespace
