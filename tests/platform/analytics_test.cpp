#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Network::MapType;
using TAVRO::Util::Ad::Event::Manager;
using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public EngineTest {};

TEST_F(AnalyticsTest, AChapterClearOfEitherMapSendsTheChaptersIdAndChapterZeroNothing) {
  Run(Manager::Init());
  Manager::ChapterClear(MapType::Secret, 2, 77);
  Manager::ChapterClear(MapType::Normal, 0, 78);
  const std::string sent = ReadFile(TAVRO::Util::LogFile::PathOf("analytics.log")).value_or("");
  EXPECT_THAT(sent, HasSubstr("Clear_Chapter ChapterID"));
  EXPECT_THAT(sent, HasSubstr("77"));
  EXPECT_THAT(sent, Not(HasSubstr("78")));
}

}  // namespace
