/*
 * Tests the driver that plays scripts against the gallery, from parsing to dumps and errors. A
 * script is parsed whole before it runs: a malformed line raises a runtime_error, while a line
 * that fails on the actual screen raises a DriverError. Both name the file and line. Further tests
 * cover how game time keeps up with background work and which addresses may be opened.
 */
#include <algorithm>
#include <sstream>
#include <thread>

#include "engine/driver/play_file.h"
#include "engine/step/background.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "tests/input/gallery_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GalleryTest {
 protected:
  // Parses and runs the text under the name a.play, which is why the expected messages begin with
  // it. Returns what the script printed, such as a dump; failures leave as exceptions.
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
  // The tap and the hold each count as a click. The hold finds the same button by part of its
  // label.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(Find<Slider>("Volume")->value(), 0);
  EXPECT_THAT(dump, testing::ContainsRegex("tap [^\n]*Ok/Label \"Tap or hold\""));
  // The back line closed the month list before the dump, so its entries must be absent.
  EXPECT_THAT(dump, testing::Not(HasSubstr("March")));
}

// A drag may start at a point and follow a path: out and back, the finger ends where it began,
// as a rub of a visit's character does, while one way it stays out.
TEST_F(DriverTest, ADragFromAPointFollowsItsPathAndLiftsAtItsEnd) {
  const Ref<Slider> volume = Find<Slider>("Volume");
  const Vec2 middle = driver.Locate("Volume");
  // Puts the slider at its maximum first, so the value returned comes from this drag and not from
  // the one before.
  const auto from = [&](const std::string& path) {
    volume->SetValue(volume->maxValue);
    Play(fmt::format("drag {} {} {}", middle.x, middle.y, path));
    return volume->value();
  };
  Play(fmt::format("tap {} {}", middle.x, middle.y));
  const float atTheMiddle = volume->value();
  ASSERT_GT(atTheMiddle, volume->minValue);
  EXPECT_EQ(from("-500 0"), volume->minValue);
  // Each pair is an offset from where the finger went down, not from the previous point, so 0 0
  // brings it back to the start. A single number left over at the end is the time for each move.
  EXPECT_FLOAT_EQ(from("-500 0 0 0"), atTheMiddle);
  EXPECT_FLOAT_EQ(from("-500 0 0 0 0.5"), atTheMiddle) << "each move taking half a second";
}

TEST_F(DriverTest, WhatAFingerCannotReachFailsWithTheLineAndADump) {
  // Keeps short the time spent on each line that cannot succeed.
  driver.timeLimit = 0.1f;
  for (const std::string line : {"tap Locked", "tap Gold", "wait \"No such text\""}) {
    EXPECT_THAT([&] { Play("back\n" + line); },
                ThrowsMessage<DriverError>(
                    AllOf(HasSubstr("a.play:2: " + line), HasSubstr("Tap or hold"))));
  }
  // The cover is fully transparent but still takes the touches, so what counts is what the finger
  // would hit and not what can be seen.
  ShowXml(R"(<Panel name="Cover" anchor="fill" color="#00000000"/>)");
  EXPECT_FALSE(driver.IsTappable("Ok"));
  EXPECT_FALSE(driver.IsTappable(ByText("Tap or hold")));
}

// Counts the tap points that fall inside a widget's rectangle on the screen. A button and its
// label must share one point, and a cover leaves none at all, not even one of its own.
TEST_F(DriverTest, TapPointsReachEveryLiveWidgetOnceAndNothingCovered) {
  const auto pointsIn = [this](const char* name) {
    const Rect rect = ScreenRect(*GameObject::Find(name)->transform());
    return std::ranges::count_if(driver.TapPoints(),
                                 [&](Vec2 point) { return rect.Contains(point); });
  };
  for (const char* name : {"Ok", "Music", "Voice", "English", "Volume", "Month"})
    EXPECT_GE(pointsIn(name), 1) << name;
  EXPECT_EQ(pointsIn("Ok"), 1) << "its label is a part of it";
  EXPECT_EQ(pointsIn("Locked"), 0) << "it takes no taps";
  ShowXml(R"(<Panel name="Cover" anchor="fill" color="#00000000"/>)");
  EXPECT_THAT(driver.TapPoints(), testing::IsEmpty());
}

// Just the parser is called here, so the refusal cannot depend on the screen or on the good first
// line having run. A drag needs whole pairs of offsets: "drag Ok 1" has half a pair, and "drag 100
// 200" has a starting point but no path.
TEST_F(DriverTest, ABadLineIsRefusedBeforeAnythingRuns) {
  for (const std::string line :
       {"poke Ok", "tap", "tap \"Ok", "tap Two words", "seconds soon", "drag Ok 1", "drag 100 200",
        "drag 100 200 0.5", "drag 100 200 5 0 Ok"}) {
    EXPECT_THAT([&] { PlayFile::Parse("back\n" + line, "a.play"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("a.play:2: " + line)));
  }
}

// Waits must lie within 0 to 86400 seconds and are checked by the parser, so a bad one stops the
// script before its first line. Whether a point is on the screen is known when the line runs, so
// those two cases go through Play and expect a DriverError.
TEST_F(DriverTest, AnAbsurdWaitOrTapStopsThePlayWithItsLineAndReason) {
  struct Case {
    std::string line;
    std::string reason;
  };
  for (const Case& c : std::vector<Case>{{"seconds -1", "outside 0 to 86400"},
                                         {"seconds 90000", "outside 0 to 86400"},
                                         {"seconds inf", "expected a number"},
                                         {"seconds nan", "expected a number"},
                                         {"hold Ok 1e9", "outside 0 to 86400"},
                                         {"drag 10 10 5 0 1e9", "outside 0 to 86400"},
                                         {"tap 1e308 5", "the number 1e308 is out of range"}}) {
    EXPECT_THAT([&] { PlayFile::Parse("back\n" + c.line, "a.play"); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("a.play:2: " + c.line), HasSubstr(c.reason))))
        << c.line;
  }
  EXPECT_THAT([&] { Play("back\ntap 100000 5"); },
              ThrowsMessage<DriverError>(
                  AllOf(HasSubstr("a.play:2: tap 100000 5"), HasSubstr("off the screen"))));
  EXPECT_THAT([&] { Play("back\ndrag 5 -1 10 0"); },
              ThrowsMessage<DriverError>(
                  AllOf(HasSubstr("a.play:2: drag 5 -1 10 0"), HasSubstr("off the screen"))));
}

TEST_F(DriverTest, RandomBytesAreNamedButNeverSentRawToTheTerminal) {
  const std::string bytes = "\x1b[2J\x07\xff\xfe tap \x9b";
  try {
    PlayFile::Parse("back\n" + bytes, "a.play");
    ADD_FAILURE() << "the line was taken";
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    // Printable parts of the line stay readable, such as the [2J after the escape byte; the
    // control and high bytes are written out as hex.
    EXPECT_THAT(message, HasSubstr("a.play:2: \\x1B[2J\\x07\\xFF\\xFE tap \\x9B"));
    EXPECT_THAT(message, HasSubstr("unknown command"));
    EXPECT_EQ(message.find_first_of("\x1b\x07\xff\x9b"), std::string::npos);
  }
  ShowXml(R"(<Text name="Odd" text="odd" anchor="center" size="400 80"/>)");
  // Control bytes can also come from a widget's own text, so the dump has to spell them out too.
  Find<Text>("Odd")->text = "\x1b[31mred\x07";
  EXPECT_EQ(Play("dump").find_first_of("\x1b\x07"), std::string::npos);
  driver.timeLimit = 0.1f;
  // Inside quotes these bytes pass the parser as a name to look for, so it is the failed search
  // whose message must not repeat them raw.
  EXPECT_THAT([&] { Play("tap \"\x1b]0;x\x07\""); },
              ThrowsMessage<DriverError>(testing::Not(HasSubstr("\x1b"))));
}

TEST_F(DriverTest, ANulByteIsNamedAndAShotMakesNoFolder) {
  // The length 12 is given because a string built from the literal alone would end at the NUL
  // byte. In the second line that byte follows "tap O", which makes it column 6.
  EXPECT_THAT([&] { PlayFile::Parse(std::string("back\ntap O\0k", 12), "a.play"); },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr("a.play:2: tap O\\x00k"), HasSubstr("NUL byte at column 6"))));
  const Path missing = dataDir() / "no/such/folder";
  EXPECT_THAT([&] { Play("shot \"" + (missing / "a.png").string() + "\""); },
              ThrowsMessage<DriverError>(HasSubstr("there is no folder")));
  // Checks the topmost missing folder, so a partly created path would be noticed as well.
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "no"));
}

TEST_F(DriverTest, TheClockWaitsForRealWorkButNotForEver) {
  const auto work =
      InBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
  driver.timeLimit = 10;
  driver.WaitUntil([] { return PendingWork::Count() == 0; });

  // With no patience left, work that stays pending for the rest of the test must not hold the
  // clock: two seconds of game time still pass.
  host.patience = {};
  const PendingWork stalled(PendingWork::Kind::Worker);
  const float start = Time::time();
  driver.Seconds(2);
  EXPECT_NEAR(Time::time() - start, 2, 0.02);
}

TEST_F(DriverTest, GameTimeKeepsToTheRealPaceOfAWorkersJob) {
  // Read before the job starts, so the real time can come out slightly too long but not too short.
  // Game time may run ahead of it by one frame at most.
  const auto began = std::chrono::steady_clock::now();
  const auto work =
      InBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
  const float start = Time::time();
  driver.WaitUntil([] { return PendingWork::Count() == 0; });
  const std::chrono::duration<float> real = std::chrono::steady_clock::now() - began;
  EXPECT_LE(Time::time() - start, real.count() + HeadlessHost::kFrameSeconds);
}

// The scheme alone is not enough: an https address ending in a line break and a mail address with
// a carriage return are refused too. Refused addresses must also be missing from the list of
// opened ones.
TEST_F(DriverTest, OnlyWebAndMailAddressesAreOpened) {
  for (const char* url : {"file:///etc/passwd", "-x", "javascript:1", "https://a.example/\n",
                          "mailto:a@b.example?body=\r"}) {
    EXPECT_FALSE(Application::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Application::OpenUrl("https://a.example/"));
  EXPECT_TRUE(Application::OpenUrl("mailto:a@b.example"));
  EXPECT_THAT(Application::openedUrls(),
              testing::ElementsAre("https://a.example/", "mailto:a@b.example"));
}

}  // namespace
