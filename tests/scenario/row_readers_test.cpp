// How a story row's arguments read as numbers and flags: what reads, and what gives the default.
#include <gtest/gtest.h>

#include "scenario/script/arg_reader.h"
#include "scenario/script/condition.h"

namespace {

using TAVRO::Adv::Command;

// As a story command reads its row.
struct RowReader : TAVRO::Adv::ArgReader {
  RowReader() : ArgReader(true) {}
  using ArgReader::ArgNext;
  using ArgReader::ArgNextBool;
  using ArgReader::ArgNextFloat;
  using ArgReader::ArgNextInt;
};

constexpr int kDefault = 99;

TEST(RowReadersTest, AnIntegerTakesOneSignAndBlanksAroundIt) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12},        {" -7 ", -7},      {"+5", 5},         {"+-5", kDefault}, {"-+5", kDefault},
      {"++5", kDefault}, {"1.5", kDefault}, {"abc", kDefault}, {"", kDefault},    {"+", kDefault}};
  for (const auto& [arg, expected] : cases) {
    const Command row{.args = {arg}};
    EXPECT_EQ(RowReader().ArgNextInt(row, kDefault), expected) << '"' << arg << '"';
  }
  const Command fraction{.args = {"+-0.5", "+0.5"}};
  RowReader reader;
  EXPECT_EQ(reader.ArgNextFloat(fraction, 9), 9);
  EXPECT_EQ(reader.ArgNextFloat(fraction, 9), 0.5f);
}

TEST(RowReadersTest, AnUnreadableArgumentIsStillUsedUpAndSevenReadsUseThemAll) {
  const Command row{.args = {"x", "7", " TRUE ", "1", "a", "b", "c"}};
  RowReader reader;
  EXPECT_EQ(reader.ArgNextInt(row, kDefault), kDefault);
  EXPECT_EQ(reader.ArgNextInt(row, kDefault), 7);
  EXPECT_TRUE(reader.ArgNextBool(row, false));
  EXPECT_FALSE(reader.ArgNextBool(row, false));
  for (int rest = 0; rest < 3; ++rest) reader.ArgNext(row);
  EXPECT_EQ(reader.ArgNext(row, "none"), "none");
  EXPECT_EQ(reader.ArgNextInt(row, kDefault), kDefault);

  // A row stored with fewer slots reads empty ones up to the seventh, and one stored with more
  // is read no further than that.
  const Command shortRow{.args = {"x"}};
  RowReader shortReader;
  for (int slot = 0; slot < Command::ArgNum; ++slot) {
    EXPECT_EQ(shortReader.ArgNext(shortRow, "none"), slot == 0 ? "x" : "") << slot;
  }
  EXPECT_EQ(shortReader.ArgNext(shortRow, "none"), "none");
  const Command longRow{.args = {"1", "2", "3", "4", "5", "6", "7", "8"}};
  RowReader longReader;
  for (int slot = 0; slot < Command::ArgNum; ++slot) longReader.ArgNext(longRow);
  EXPECT_EQ(longReader.ArgNextInt(longRow, kDefault), kDefault);
}

// A sum's text adds, subtracts or replaces; the number after a plus keeps its own sign.
TEST(RowReadersTest, ASumAddsSubtractsOrReplaces) {
  const std::pair<const char*, int> cases[] = {{"+5", 15}, {"-3", 7},  {"4", 4}, {"x", 0},
                                               {"+-3", 7}, {"+x", 10}, {"", 0}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(TAVRO::Adv::Calc::Execute(10, text), expected) << '"' << text << '"';
  }
}

// A row prints every one of its seven slots, also one stored with fewer, with its page breaks
// shown.
TEST(RowReadersTest, ARowPrintsEverySlot) {
  const Command stored{.id = 4,
                       .commandName = "text",
                       .args = {"C1", "one\x1Ftwo"},
                       .jumpId = 2,
                       .choiceNumber = 1,
                       .choiceWordNumber = 3};
  EXPECT_EQ(stored.ToString(), "4,text,C1,one<br>two,,,,,, cond=2, choice=1, word=3");
}

}  // namespace
