#include <gtest/gtest.h>

#include "tests/support/test_server.h"

namespace {

// Game days change at 04:00 universal time: a test started in the quarter hour before sees its
// server start a minute past the border, and any other starts on the machine's time.
TEST(TestClockTest, StartsClearOfTheGameDaysBorder) {
  struct Case {
    int hour;
    int minute;
    int second;
    int aheadSeconds;
  };
  for (const Case c : {Case{3, 44, 59, 0}, Case{3, 45, 1, 15 * 60 + 59}, Case{3, 59, 30, 90},
                       Case{4, 0, 0, 0}, Case{12, 0, 0, 0}, Case{23, 59, 0, 0}}) {
    const DateTime now(2027, 1, 4, c.hour, c.minute, c.second, DateTimeKind::Utc);
    EXPECT_EQ(ClockOffsetClearOfTheDayBorder(now).TotalSeconds(), c.aheadSeconds)
        << c.hour << ":" << c.minute << ":" << c.second;
  }
}

}  // namespace
