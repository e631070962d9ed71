#include <sstream>
#include <thread>

#include "engine/driver/play_file.h"
#include "engine/step/background.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "tests/input/gallery_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GalleryTest {
 protected:
  std::string Play(std::string_view text) {
    std::ostringstream out;
    PlayFile::Parse(text, "a.play").Run(driver, out);
    return out.str();
  }
};

TEST_F(DriverTest, APlayFileDrivesTheScreen) {
  Find<Button>("Ok")->onClick.AddListener(Note("click"));
  const std::string dump = Play(R"(
    tap Gallery/Ok   # by name
    hold "Tap or" 0.1
    drag Volume -500 0
    tap Month
    wait "March"
    back
    seconds 0.5
    dump)");
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(Find<Slider>("Volume")->value(), 0);
  EXPECT_THAT(dump, testing::ContainsRegex("tap [^\n]*Ok/Label \"Tap or hold\""));
  EXPECT_THAT(dump, testing::Not(HasSubstr("March")));
}

TEST_F(DriverTest, WhatAFingerCannotReachFailsWithTheLineAndADump) {
  driver.timeLimit = 0.1f;
  for (const std::string line : {"tap Locked", "tap Gold", "wait \"No such text\""}) {
    EXPECT_THAT([&] { Play("back\n" + line); },
                ThrowsMessage<DriverError>(
                    AllOf(HasSubstr("a.play:2: " + line), HasSubstr("Tap or hold"))));
  }
  ShowXml(R"(<Panel name="Cover" anchor="fill" color="#00000000"/>)");
  EXPECT_FALSE(driver.IsTappable("Ok"));
  EXPECT_FALSE(driver.IsTappable(ByText("Tap or hold")));
}

TEST_F(DriverTest, ABadLineIsRefusedBeforeAnythingRuns) {
  for (const std::string line :
       {"poke Ok", "tap", "tap \"Ok", "tap Two words", "seconds soon", "drag Ok 1"}) {
    EXPECT_THAT([&] { PlayFile::Parse("back\n" + line, "a.play"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("a.play:2: " + line)));
  }
}

TEST_F(DriverTest, TheClockWaitsForRealWorkButNotForEver) {
  const auto work =
      InBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
  driver.timeLimit = 10;
  driver.WaitUntil([] { return PendingWork::Count() == 0; });

  host.patience = {};
  const PendingWork stalled;
  const float start = Time::time();
  driver.Seconds(2);
  EXPECT_NEAR(Time::time() - start, 2, 0.02);
}

TEST_F(DriverTest, OnlyWebAddressesAreOpened) {
  for (const char* url : {"file:///etc/passwd", "-x", "javascript:1", "https://a.example/\n"}) {
    EXPECT_FALSE(Application::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Application::OpenUrl("https://a.example/"));
  EXPECT_THAT(Application::openedUrls(), testing::ElementsAre("https://a.example/"));
}

}  // namespace
