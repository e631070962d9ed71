/*
 * Checks the base helpers at their edges: text formatting, dates, arrays, colours, tables and code
 * points as plain tests, and file storage and preferences on top of EngineTest, which supplies the
 * data folder. Most of the plain tests run a table of inputs against expected results and print
 * the input that failed. The storage tests provoke failures with SetWriteFault or FullDisk, then
 * look at what is left on the disk.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/code_points.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/tab_table.h"
#include "engine/host/url_opener.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"

namespace {

// Rain follows Sun and is 3, and Drizzle shares that value, so formatting Drizzle gives the first
// name, Rain. A value without a name, such as 9, is written as its number.
ENUM(Weather, Sun = 2, Rain, Snow = -1, Drizzle = Rain)

TEST(Format, FillsPlaceholders) {
  // Halves round away from zero (1.25 to 1.3, 2.5 to 3), padding counts characters and not bytes,
  // doubled braces become single ones, and a placeholder without an argument or a lone brace stays
  // as written.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1}-{0}-{1}", "a", 7), "7-a-7"},
      {Format("{0:000} {0:D3} {0:d2} {0:0}", 5), "005 005 05 5"},
      {Format("{0:#,0} {1:#,0} {2:N0}", 1234567, 0, -1000), "1,234,567 0 -1,000"},
      {Format("{0:#,0}", INT64_MAX), "9,223,372,036,854,775,807"},
      {Format("{0} {1} {2}", 33.3f, 0.1f + 0.2f, 30.0f), "33.3 0.3 30"},
      {Format("{0:F2} {0:0.#} {1:0}", 1.25f, 2.5), "1.25 1.3 3"},
      {Format("{0} {1} {2}", Weather::Drizzle, Weather::Snow, static_cast<Weather>(9)),
       "Rain Snow 9"},
      {Format("[{0,3}|{0,-3}]", "あ"), "[  あ|あ  ]"},
      {Format("{{0}} {1} {x} {", 1), "{0} {1} {x} {"},
      {Format("{0:ddd M/d hh:mm tt}", DateTime(2024, 3, 1, 12, 30)), "Fri 3/1 12:30 PM"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(DateTime, ReadsOnlyTheServerForm) {
  // The offset is subtracted to get UTC: 12:00 at +09:00 is 03:00, and 12:00 at -02:30 is 14:30.
  // In the third row this crosses midnight into the previous year.
  const std::pair<const char*, const char*> readable[] = {
      {"2021-04-01 12:00:00 +09:00", "2021-04-01 03:00:00 +00:00"},
      {"2021-04-01 12:00:00 +0900", "2021-04-01 03:00:00 +00:00"},
      {"2021-01-01 05:00:00 +9:00", "2020-12-31 20:00:00 +00:00"},
      {"2024-02-29 12:00:00 -02:30", "2024-02-29 14:30:00 +00:00"},
  };
  for (const auto& [text, utc] : readable)
    EXPECT_EQ(DateTime::ParseZoned(text).value().ToString(), utc);
  // After the empty text each entry breaks one rule: a day that does not exist, hour 24, a T as
  // separator, no space before the offset, no offset, 60 offset minutes and a trailing space.
  for (const char* text :
       {"", "2021-02-30 00:00:00 +09:00", "2021-04-01 24:00:00 +09:00",
        "2021-04-01T12:00:00 +09:00", "2021-04-01 12:00:00+09:00", "2021-04-01 12:00:00",
        "2021-04-01 12:00:00 +09:60", "2021-04-01 12:00:00 +09:00 "}) {
    EXPECT_FALSE(DateTime::ParseZoned(text)) << text;
  }
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheRange) {
  EXPECT_EQ(DateTime::MinValue().AddDays(10).ToString("yyyy-MM-dd"), "0001-01-11");
  // A result outside the range is held at its nearest end instead of wrapping or throwing, even
  // for a huge number of seconds. AddMonths likewise falls back to the last day of a shorter
  // month.
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e30), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
}

TEST(Array, NullDiffersFromEmptyAndALoopSurvivesChanges) {
  Array<int> numbers;
  EXPECT_TRUE(numbers.IsNull());
  EXPECT_FALSE(Array<int>::Empty().IsNull());
  EXPECT_THROW(numbers[0], std::out_of_range);

  numbers = {1, 2, 3};
  int sum = 0;
  for (const int number : numbers) {
    sum += number;
    // The first pass sets the array to null. The loop still visits the elements it began with, so
    // the sum is 1 + 2 + 3.
    numbers = nullptr;
  }
  EXPECT_EQ(sum, 6);
}

TEST(Files, NamesFromOutsideCannotLeaveTheirFolder) {
  // The last name starts inside the folder but climbs out, one step down and two up. Two dots
  // within a longer name, as in `a..b.png`, are no such step.
  for (const char* name : {"", "/etc/passwd", "..", "a/../../b"})
    EXPECT_FALSE(IsSafeRelativePath(name)) << name;
  EXPECT_TRUE(IsSafeRelativePath("card/a..b.png"));
}

TEST(UrlOpener, IsFoundOnlyAsAnExecutableFileInAFolderOfTheSearchPath) {
  // The process id keeps runs that share the temporary folder apart.
  const Path root = std::filesystem::temp_directory_path() / ("opener-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "plain");
  std::filesystem::create_directories(root / "runnable");
  std::filesystem::create_directories(root / "folder/xdg-open");
  std::ofstream(root / "plain/xdg-open") << "#!/bin/sh\n";
  std::ofstream(root / "runnable/xdg-open") << "#!/bin/sh\n";
  // Of the three entries named xdg-open this is the only file with execute permission: the one in
  // `plain` has none, and the one in `folder` is a directory.
  chmod((root / "runnable/xdg-open").c_str(), 0755);
  const std::string plain = (root / "plain").string(), runnable = (root / "runnable").string();
  const std::string folder = (root / "folder").string();

  EXPECT_FALSE(IsOnSearchPath("xdg-open", "")) << "no folder at all";
  EXPECT_FALSE(IsOnSearchPath("xdg-open", plain)) << "a file that cannot run";
  EXPECT_FALSE(IsOnSearchPath("xdg-open", folder)) << "a folder of that name";
  EXPECT_FALSE(IsOnSearchPath("xdg-open", (root / "missing").string()));
  // The two unfit candidates and an empty entry come first, so the search has to go on past them
  // to reach the last folder.
  EXPECT_TRUE(IsOnSearchPath("xdg-open", plain + ":" + folder + "::" + runnable));
  EXPECT_FALSE(IsOnSearchPath("other", runnable));
  std::filesystem::remove_all(root);
}

TEST(TryParseHtmlColor, ReadsHashedDigitsAndNamesAndKeepsTheColourOnFailure) {
  // In the short forms each digit is doubled, so the 8 in `#f008` is an alpha of 0x88. In the
  // eight-digit form the last pair is the alpha, 0x80 = 128.
  const std::pair<const char*, Color> readable[] = {
      {"#F00", Color::FromBytes(255, 0, 0)},      {"#f008", Color::FromBytes(255, 0, 0, 0x88)},
      {"#FF8000", Color::FromBytes(255, 128, 0)}, {"#FF000080", Color::FromBytes(255, 0, 0, 128)},
      {"Navy", Color::FromBytes(0, 0, 128)},      {"clear", Color::Clear()},
  };
  for (const auto& [text, expected] : readable) {
    Color color = Color::White();
    EXPECT_TRUE(TryParseHtmlColor(text, color)) << text;
    EXPECT_EQ(color, expected) << text;
  }
  for (const char* text :
       {"", "#", "FF0000", "#FF000", "#FF0000F", "#GG0000", " #FFF", "nocolour"}) {
    // Starting from an unusual colour shows up a failed read that writes even one channel.
    Color color = Color::FromBytes(1, 2, 3, 4);
    EXPECT_FALSE(TryParseHtmlColor(text, color)) << text;
    EXPECT_EQ(color, Color::FromBytes(1, 2, 3, 4)) << text;
  }
}

TEST(TabTable, ReadsLinesOfEveryEndingAndKeepsCellsAsTheyAre) {
  using Rows = std::vector<std::vector<std::string>>;
  // One text mixes all three line endings. A tab at the end of a line makes an empty last cell, an
  // empty line is a row with one empty cell, a space is kept, and the last line counts without a
  // line end.
  EXPECT_EQ(ReadTabTable("id\tname\r\n1\t \r2\t\n\nlast"),
            (Rows{{"id", "name"}, {"1", " "}, {"2", ""}, {""}, {"last"}}));
  EXPECT_EQ(ReadTabTable("a\n"), Rows{{"a"}}) << "a final line end adds no row";
  EXPECT_EQ(ReadTabTable(""), Rows{});
}

TEST(CodePoints, AClassTakesAFullWidthDigitAsOneCharacter) {
  // A full-width digit takes three bytes in UTF-8, so a class that worked on bytes could cut
  // characters apart. The class lists only the ASCII comma, which is why the full-width one
  // survives the second replacement.
  const CodePointRegex numberMarks("[0-9０-９,.]");
  EXPECT_EQ(numberMarks.Replace("¥1,200", ""), "¥");
  EXPECT_EQ(numberMarks.Replace("１，２００円 (税込)", ""), "，円 (税込)");
  EXPECT_TRUE(numberMarks.Search("約５"));
  EXPECT_FALSE(numberMarks.Search("円"));
  EXPECT_THROW(CodePointRegex("[0-"), std::regex_error);
  EXPECT_EQ(CodePointRegex("^.{3}$").Search("１２３"), true) << "three code points, nine bytes";

  // Decimal digits of other scripts count too, but the numeral 一 is not a decimal digit, and an
  // empty text has no digits to accept.
  for (const char* digits : {"0123", "０９", "٣"}) EXPECT_TRUE(IsAllDigits(digits)) << digits;
  for (const char* other : {"", "12a", "1.5", "一"}) EXPECT_FALSE(IsAllDigits(other)) << other;
  EXPECT_EQ(FromCodePoints(ToCodePoints("a５😀")), "a５😀");
  // A byte that is not valid UTF-8 becomes the replacement character instead of an error.
  EXPECT_EQ(ToCodePoints("\xFF"), U"\uFFFD");
}

using StorageTest = EngineTest;

TEST_F(StorageTest, UnloadingUnusedAssetsIsAWaitThatEndsAtOnce) {
  const int64_t frame = Time::frameCount();
  Run(Resources::UnloadUnusedAssets());
  EXPECT_EQ(Time::frameCount(), frame);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const Path file = dataDir() / "folder/file";
  WriteFile(file, "old");
  // The fault hits every path. The count of 1 below then shows that no half-written file stays
  // beside the old one.
  SetWriteFault([](const Path&) { return true; });
  EXPECT_THROW(WriteFile(file, "new"), FileError);
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
}

// A disk that fills up during a record, as the injected fault does and as a file that may grow by
// a few bytes does: the record leaves no part behind for the next one to run on from.
TEST_F(StorageTest, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
  const Path log = dataDir() / "Log.txt";
  const std::string record = std::string(4000, 'a') + "\n";
  // Each entry makes one append fail: the first by the injected fault, the second by a limit on
  // how far the file may grow.
  const std::function<void()> failures[] = {
      [&] {
        SetWriteFault([&](const Path& file) { return file == log; });
        EXPECT_THROW(AppendFile(log, record), FileError);
        SetWriteFault(nullptr);
      },
      [&] {
        // The log holds 6 bytes here, so it may grow to 106, while the record has 4001: part of it
        // can be written before the append fails.
        const FullDisk full(ReadFile(log)->size() + 100);
        EXPECT_THROW(AppendFile(log, record), FileError);
      }};
  for (const auto& fail : failures) {
    WriteFile(log, "first\n");
    fail();
    EXPECT_EQ(ReadFile(log), "first\n");
    // This line would run on from a leftover piece if the failed append had not been taken back.
    AppendFile(log, "second\n");
    EXPECT_EQ(ReadFile(log), "first\nsecond\n");
  }

  std::filesystem::remove(log);
  SetWriteFault([](const Path&) { return true; });
  EXPECT_THROW(AppendFile(log, record), FileError);
  SetWriteFault(nullptr);
  EXPECT_FALSE(std::filesystem::exists(log)) << "a file the append made goes with it";
}

TEST_F(StorageTest, OnlyTemporariesLeftLongAgoAreSwept) {
  const Path old = dataDir() / "cache/ab/file.part-Xy12Zq";
  const Path fresh = dataDir() / "file.part-Ab34Cd";
  const Path kept = dataDir() / "cache/ab/file";
  for (const Path& file : {old, fresh, kept}) WriteFile(file, "bytes");
  // `old` and `kept` are both two hours old, past the one-hour limit, but only `old` has a
  // `.part-` ending. `fresh` has the ending but not the age, so a file must meet both conditions
  // to be removed.
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  std::filesystem::last_write_time(old, longAgo);
  std::filesystem::last_write_time(kept, longAgo);
  EXPECT_EQ(RemoveLeftoverTemporaries(dataDir(), std::chrono::hours(1)), 1);
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_TRUE(std::filesystem::exists(fresh)) << "a writer may still be filling it";
  EXPECT_TRUE(std::filesystem::exists(kept));
}

/// The permission bits of a file or folder.
int ModeOf(const Path& path) {
  return static_cast<int>(std::filesystem::status(path).permissions() &
                          std::filesystem::perms::mask);
}

TEST_F(StorageTest, WhatIsWrittenAndTheFoldersMadeForItAreForTheUserAlone) {
  // With this mask alone new files would get 0644 and folders 0755, so the stricter modes below
  // must come from the code under test.
  umask(022);  // As a shell usually leaves it.
  const Path file = dataDir() / "new/deeper/file";
  WriteFile(file, "secret");
  EXPECT_EQ(ModeOf(file), 0600);
  EXPECT_EQ(ModeOf(file.parent_path()), 0700);
  EXPECT_EQ(ModeOf(file.parent_path().parent_path()), 0700);

  std::filesystem::permissions(dataDir(), std::filesystem::perms::all);
  // Besides closing the folder, this affects files the process creates later: the stream below
  // opens its file without WriteFile and still gets 0600.
  MakeFilesPrivate(dataDir());
  EXPECT_EQ(ModeOf(dataDir()), 0700) << "an older install's folder is closed too";
  std::ofstream(dataDir() / "log") << "line";
  EXPECT_EQ(ModeOf(dataDir() / "log"), 0600) << "also what is written another way";
}

TEST_F(StorageTest, PreferencesSurviveARelaunch) {
  Preferences::SetFloat("BGM_VOLUME", 0.35f);
  // The quotes and the line break show that neither a key nor a value can upset the stored form.
  Preferences::SetString("odd \"key\"", "two\nlines");
  Relaunch();
  EXPECT_EQ(Preferences::GetFloat("BGM_VOLUME"), 0.35f);
  EXPECT_EQ(Preferences::GetString("odd \"key\""), "two\nlines");
  EXPECT_EQ(Preferences::GetInt("missing", 4), 4);
}

}  // namespace
