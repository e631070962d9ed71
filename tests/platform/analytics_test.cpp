/*
 * Calls the analytics manager's static methods and reads back the log files they write. Init has
 * to run before a report is kept, so each test runs it first or checks what happens without it.
 */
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

class AnalyticsTest : public EngineTest {
 protected:
  // A log that was never written reads as empty, so a test can expect no events without caring
  // whether the file exists.
  static std::string Read(std::string_view log) {
    return ReadFile(TAVRO::Util::LogFile::PathOf(log)).value_or("");
  }
};

TEST_F(AnalyticsTest, NothingIsKeptFromBeforeTheReportsAreReady) {
  Manager::CrashlyticsLog("[Early] a line");
  Manager::CrashlyticsLogException(std::runtime_error("[Early] a failure"));
  Manager::NewUser();
  // The three calls above came too early and must be dropped, not queued, so Init must not bring
  // them out later.
  Run(Manager::Init());
  Manager::CrashlyticsLog("[Later] a line");
  EXPECT_THAT(Read("crash.log"), Not(HasSubstr("[Early]")));
  EXPECT_THAT(Read("crash.log"), HasSubstr("[Later] a line"));
  EXPECT_THAT(Read("analytics.log"), Not(HasSubstr("newuser")));
}

// Each milestone passed sends one event; a level that stays or falls sends none.
TEST_F(AnalyticsTest, LevelUpsAreSentOncePerMilestonePassed) {
  Run(Manager::Init());
  struct Case {
    int character, before, after;
    std::vector<int> sent;
  };
  // Character 0 is the player. The level before is excluded and the level after included: 9 to 10
  // sends 10, but 10 to 10 sends nothing. The player's 8 to 21 passes 10 and 20, while 49 to 60
  // sends only 50. A character's bond has closer milestones, so 1 to 10 sends five events.
  const std::vector<Case> cases{
      {0, 9, 10, {10}}, {0, 10, 10, {}},   {0, 8, 21, {10, 20}},
      {0, 30, 12, {}},  {0, 49, 60, {50}}, {3, 1, 10, {2, 4, 6, 8, 10}},
      {3, 4, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{}: {} -> {}", c.character, c.before, c.after));
    // The log is appended to across calls, so it is removed to leave only this case's events to
    // compare.
    std::filesystem::remove(TAVRO::Util::LogFile::PathOf("analytics.log"));
    c.character == 0 ? Manager::PlayerLevelUP(c.before, c.after)
                     : Manager::CharacterBondsLevelUP(c.character, c.before, c.after);
    std::vector<std::string> sent;
    for (const std::string_view line : Split(Read("analytics.log"), '\n')) {
      // Cutting the line at the event's name drops whatever precedes it, so the comparison covers
      // only the name and its values.
      if (const size_t event = line.find("level_up"); event != std::string_view::npos)
        sent.emplace_back(line.substr(event));
    }
    std::vector<std::string> expected;
    for (const int level : c.sent)
      expected.push_back(fmt::format("level_up character={} level={}", c.character, level));
    EXPECT_EQ(sent, expected);
  }
}

TEST_F(AnalyticsTest, AChapterClearOfEitherMapSendsTheChaptersIdAndChapterZeroNothing) {
  Run(Manager::Init());
  Manager::ChapterClear(MapType::Secret, 2, 77);
  Manager::ChapterClear(MapType::Normal, 0, 78);
  const std::string sent = Read("analytics.log");
  EXPECT_THAT(sent, HasSubstr("Clear_Chapter ChapterID"));
  EXPECT_THAT(sent, HasSubstr("77"));
  EXPECT_THAT(sent, Not(HasSubstr("78")));
}

}  // namespace
