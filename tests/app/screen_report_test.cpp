#include "app/screen_report.h"

#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/engine_test.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class ScreenReportTest : public EngineTest {
 protected:
  void TearDown() override {
    std::signal(SIGUSR1, SIG_DFL);
    EngineTest::TearDown();
  }
};

// A play file drives the game through the driver's frames, as this test does: a report asked for
// meanwhile is written at the end of the next frame, and the signal ends nothing.
TEST_F(ScreenReportTest, AReportAskedForBetweenTheDriversFramesIsWrittenAtTheNextFramesEnd) {
  ShowXml(R"(<Text name="Greeting" style="body" text="Welcome back" size="600 80"/>)");
  ListenForScreenReports();
  const Path report = dataDir() / "screen.txt";
  std::raise(SIGUSR1);
  EXPECT_FALSE(std::filesystem::exists(report)) << "not before the frame ends";
  driver.Frames(1);
  const std::string said = ReadFile(report).value_or("");
  EXPECT_THAT(said, StartsWith("screen "));
  EXPECT_THAT(said, HasSubstr("Welcome back"));
}

}  // namespace
