// The year a past event is filed under in the re-run app's year filter.
#include <gtest/gtest.h>

#include "net/master/master_event.h"
#include "wanderling/wanderling_rows.h"

namespace {

using TAVRO::SceneWanderling::StartYear;

// Mid-year, so that no time zone moves the year.
TEST(StartYearTest, AnEventOf2019IsFiledWithThoseOf2020) {
  const struct {
    const char* start;
    int year;
  } cases[] = {{"2019-06-15 12:00:00 +00:00", 2020},
               {"2020-06-15 12:00:00 +00:00", 2020},
               {"2018-06-15 12:00:00 +00:00", 2018},
               {"2025-06-15 12:00:00 +00:00", 2025}};
  for (const auto& [start, year] : cases) {
    TAVRO::Network::Response::MasterEvent::List event;
    event.start = start;
    EXPECT_EQ(StartYear(event), year) << start;
  }
}

}  // namespace
