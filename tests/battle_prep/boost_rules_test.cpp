// When a hunt item counts as boosted in a quick clear: the event open, and a timed boost inside
// its window or a special rate above 100 percent.
#include "battle_prep/widgets/boost_rules.h"

#include "core/time/game_timer.h"
#include "data/events/event_data.h"
#include "net/records/server_date.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::Data::EventData;
using TAVRO::Network::Response::FormatServerDate;
using TAVRO::SceneQuest::UI::BoostRules;
using Row = TAVRO::Network::Response::ReleaseEvent::List;

// Ends are hours from now, negative once past, and rates are percentages where 100 adds nothing.
// The three expectations stand apart because a timed or special boost can hold by itself while the
// whole item does not count as boosted.
struct HuntCase {
  const char* what;
  double eventEndsInHours;
  int boostRate;
  double boostEndsInHours;
  int specialRate;
  bool timed;
  bool special;
  bool boosted;
};

class BoostRulesTest : public GameTest, public ::testing::WithParamInterface<HuntCase> {
 protected:
  // Dates are counted from the game clock at run time, so a case never goes stale, and offsets of
  // an hour or more leave the moments between calls without effect.
  static std::string HoursFromNow(double hours) {
    return FormatServerDate(TAVRO::App::GameTimer::Now() + TimeSpan::FromHours(hours));
  }
};

TEST_P(BoostRulesTest, AHuntItemIsBoostedOnlyWhileTheEventIsOpenAndABoostApplies) {
  const HuntCase& given = GetParam();
  const auto row = MakeShared<Row>();
  // Both starts, here and the boost's at -24, are always past, so only the ends and the rates
  // decide a case.
  row->start = HoursFromNow(-48);
  row->end = HoursFromNow(given.eventEndsInHours);
  row->hunt->special_rate = given.specialRate;
  row->hunt->boost->boost_rate = given.boostRate;
  row->hunt->boost->start = HoursFromNow(-24);
  row->hunt->boost->end = HoursFromNow(given.boostEndsInHours);
  const EventData event(row);
  EXPECT_EQ(BoostRules::IsTimedHuntBoost(event), given.timed) << given.what;
  EXPECT_EQ(BoostRules::IsSpecialHuntBoost(event), given.special) << given.what;
  EXPECT_EQ(BoostRules::IsHuntBoosted(event), given.boosted) << given.what;
}

// In the closed case the event ended an hour ago while the boost runs one hour more at 200. In the
// last case the window is open, but a rate of 100 is no timed boost.
INSTANTIATE_TEST_SUITE_P(
    Hunts, BoostRulesTest,
    ::testing::Values(HuntCase{"a timed boost inside its window", 24, 200, 1, 100, true, false,
                               true},
                      HuntCase{"a timed boost past its end", 24, 200, -1, 100, false, false, false},
                      HuntCase{"a special rate of 150 percent", 24, 100, 1, 150, false, true, true},
                      HuntCase{"a closed event keeps no boost", -1, 200, 1, 150, true, true, false},
                      HuntCase{"plain rates", 24, 100, 1, 100, false, false, false}));

}  // namespace
