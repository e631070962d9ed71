/*
 * Turns an age into a server date, has the friend utility put it into words, and expects whole
 * hours or days rounded down: 23 h 59 min gives 23 h.
 */
#include "chat_phone/friends/friend_utility.h"

#include "net/records/server_date.h"
#include "tests/chat_phone/chat_test.h"

namespace {

using TAVRO::Friend::Utility;
using TAVRO::Network::Response::FormatServerDate;
using TAVRO::Network::Response::ServerNow;

TEST_F(ChatTest, TheLastLoginIsToldInHoursUnderADayAndInWholeDaysFromThen) {
  OpenApp(SceneId::ScenePhone);
  const struct {
    TimeSpan ago;
    std::string told;
  } cases[] = {
      {TimeSpan::FromMinutes(10), "Last seen 0 h ago"},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "Last seen 23 h ago"},
      {TimeSpan::FromHours(24), "Last seen 1 d ago"},
      {TimeSpan::FromDays(3) + TimeSpan::FromHours(23), "Last seen 3 d ago"},
  };
  for (const auto& [ago, told] : cases) {
    std::string result;
    EXPECT_TRUE(Utility::TryToLocalizeLastLoginTime(FormatServerDate(ServerNow() - ago), result));
    EXPECT_EQ(result, told);
  }
  for (const std::string bad : {"", "yesterday", "2026-13-40 99:00:00 +0900"}) {
    // Starting from a non-empty text proves that a refused date clears the result instead of
    // leaving the caller's old words in place.
    std::string result = "stale";
    EXPECT_FALSE(Utility::TryToLocalizeLastLoginTime(bad, result)) << bad;
    EXPECT_EQ(result, "");
  }
}

}  // namespace
