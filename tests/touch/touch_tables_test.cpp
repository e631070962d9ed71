// The visit's tables as the loader and the builders read them.
#include <gtest/gtest.h>

#include "data/save/save_data.h"
#include "engine/base/tab_table.h"
#include "tests/support/engine_test.h"
#include "touch/character/touch_character.h"
#include "touch/reaction/all_csv_load.h"
#include "touch/reaction/reaction_data_manager.h"
#include "touch/suggestion/suggestion_data_manager.h"

namespace {

using namespace TAVRO::SceneTouch;
using ReAction::ReActionDataManager;
using Suggestion::SuggestionDataManager;
using Rows = Loader::AllCSVLoad::Rows;

// Turns short tab-separated texts into rows and hands them to the builders of the visit's tables:
// reactions, spoken lines, suggestion names, start dates, suggestion requirements and item
// preferences. The tests pin down how each cell is matched, which rows are dropped and what a
// missing value becomes. No scene is opened; the last test needs no engine either and checks the
// totals that choose a reaction table.
Rows Read(std::string_view text) { return engine::ReadTabTable(text); }

class TouchTablesTest : public EngineTest {
 protected:
  // Data errors are reported; the tests that make them take the reports.
  void TearDown() override {
    // Comes before the base teardown, so that reports a test provoked but did not take itself are
    // gone by then.
    TakeErrors();
    EngineTest::TearDown();
  }
};

TEST_F(TouchTablesTest, InputRowsLandInTheTableOfTheirLevelByNamesInAnyCase) {
  // The cells are level, part, input, result and line id. The three rows cover lower case, an
  // empty part and a stray blank.
  const Rows input = Read(
      "normal\thead\ttap\tgood\thello\n"
      "BAD\t\tSHAKE\tVERYBAD\tshaken\n"
      "GOOD\tFACE\t TAP\tGOOD\tnever\n");
  const auto tables = ReActionDataManager::Build({.input = &input}, 2);
  // There is one table per level, found by the enum's value, and each is keyed by the pair of part
  // and input.
  const auto& normal = tables.CharacterReactionTables_Input[ToInt(InputTableType::NORMAL)];
  ASSERT_TRUE(normal.contains({CharaPartType::HEAD, InputType::TAP}));
  EXPECT_EQ(normal.at({CharaPartType::HEAD, InputType::TAP}).reActionResult, ReactionResult::GOOD);
  EXPECT_EQ(normal.at({CharaPartType::HEAD, InputType::TAP}).wordID, "hello");
  EXPECT_TRUE(tables.CharacterReactionTables_Input[ToInt(InputTableType::BAD)].contains(
      {CharaPartType::NONE, InputType::SHAKE}))
      << "an empty part is the puppet outside every part";
  EXPECT_TRUE(tables.CharacterReactionTables_Input[ToInt(InputTableType::GOOD)].empty())
      << "a blank before TAP is no input name";
  // Three rows give two entries and one report: a bad row is left out without stopping the rows
  // after it.
  EXPECT_EQ(TakeErrors().size(), 1u) << "and the row is reported";
}

TEST_F(TouchTablesTest, NameCellsTakeOnlyTheNamesOfTheirKind) {
  // Only the first row is good. The others hold a number for a level, an input name that belongs
  // to items, and the enum's end marker as a result.
  const Rows input = Read(
      "good\thead\ttap\tgood\tby_name\n"
      "2\thead\tswipe\tgood\tby_number\n"
      "GOOD\thead\tuse_item\tgood\tan_item\n"
      "GOOD\tface\ttap\tresultmax\tthe_count\n");
  const auto tables = ReActionDataManager::Build({.input = &input}, 2);
  const auto& good = tables.CharacterReactionTables_Input[ToInt(InputTableType::GOOD)];
  // An assert, as the lookup below would throw on a missing key. The size of 1 also shows that
  // none of the bad rows got in under another key.
  ASSERT_EQ(good.size(), 1u);
  EXPECT_EQ(good.at({CharaPartType::HEAD, InputType::TAP}).wordID, "by_name");
  EXPECT_EQ(TakeErrors().size(), 3u)
      << "a level by its number, an item's use and the count of results are no names";
}

TEST_F(TouchTablesTest, ItemRowsKeepTheFirstOfAKeyAndSkipUnknownPreferences) {
  // The key is item id and preference, and LOVE and love are the same preference, so the second
  // row repeats the key 2/LOVE and is dropped. ADORE names no preference, which leaves one entry
  // of three rows.
  const Rows item = Read("2\tLOVE\tVERYGOOD\tfirst\n2\tlove\tBAD\tsecond\n3\tADORE\tGOOD\tx\n");
  const auto tables = ReActionDataManager::Build({.item = &item}, 2);
  ASSERT_EQ(tables.CharacterReactionTable_Item.size(), 1u);
  EXPECT_EQ(tables.CharacterReactionTable_Item.at({2, ItemPreference::LOVE}).wordID, "first");
}

TEST_F(TouchTablesTest, ASpecialItemWithoutALineIsNoReactionWhateverItsResultSays) {
  // The cells are code, result, line id, returned present and the present's line. The two codes
  // differ only in case and so make two entries, unlike the part and input names, which match in
  // any case.
  const Rows special = Read("ring_whip\tVERYGOOD\t\t\t\nRing_Whip\tBAD\tcrack\t20\tthanks\n");
  const auto tables = ReActionDataManager::Build({.specialItem = &special}, 2);
  // The entry exists, but its VERYGOOD is replaced by NONE because the line cell is empty.
  EXPECT_EQ(tables.CharacterReactionTable_SpecialItem.at("ring_whip").reActionResult,
            ReactionResult::NONE);
  const auto& verbatim = tables.CharacterReactionTable_SpecialItem.at("Ring_Whip");
  EXPECT_EQ(verbatim.reActionResult, ReactionResult::BAD) << "item codes are taken as they stand";
  EXPECT_EQ(verbatim.returnPresentID, "20");
  EXPECT_EQ(verbatim.wordID_returnPresent, "thanks");
}

TEST_F(TouchTablesTest, LinesComeFromThePairOfThePlayersLanguageOrElseTheSecond) {
  const Rows words = Read(
      "モーションセットID\tセリフID\tセリフテキスト1(日本語)\tセリフテキスト2(日本語)\t"
      "セリフテキスト1(英語)\tセリフテキスト2(英語)\tボイス1\tボイス2\n"
      "home02\thi\tやあ\t元気？\tHi\tWell?\tvo1\tdummy\n");
  // Language 1 takes the Japanese pair and 2 the English one. Language 4 has no pair in this
  // header and falls back to the second, so it reads Hi as well.
  const struct {
    int language;
    std::string first;
  } cases[] = {{1, "やあ"}, {2, "Hi"}, {4, "Hi"}};
  for (const auto& [language, first] : cases) {
    const auto table = ReActionDataManager::BuildWords(words, language);
    const auto& row = table.at("hi");
    EXPECT_EQ(row.words[0], first) << "language " << language;
    EXPECT_EQ(row.voices[0], "vo1");
    EXPECT_EQ(row.motionSetID, "home02") << "columns are found by their headers";
  }
}

TEST_F(TouchTablesTest, TheSuggestionListGivesNamesByCode) {
  // Since text that is no number becomes 0, two such rows would meet at the same key.
  const auto names = Loader::AllCSVLoad::ReadSuggestionNames(Read("12\tencore\nabc\tdropby\n"));
  EXPECT_EQ(names.at(12), "encore");
  EXPECT_EQ(names.at(0), "dropby") << "a code that is no number counts as 0";
}

TEST_F(TouchTablesTest, StartDatesReadByTheirKind) {
  using Type = SuggestionDataManager::StartDateType;
  const struct {
    const char* kind;
    const char* value;
    Type type;
    // Parts of a date that the kind does not use stay 0: a single day such as 4/1 fills only the
    // start, and the two birthday kinds fill nothing.
    int startMonth, startDay, endMonth, endDay;
  } cases[] = {
      {"", "", Type::NONE, 0, 0, 0, 0},
      {"m/d-m/d", "12/24-12/25", Type::TERM_DATE, 12, 24, 12, 25},
      {"m/d", "4/1", Type::SPECIFIC_DATE, 4, 1, 0, 0},
      {"player b-day", "", Type::PLAYER_BIRTHDAY, 0, 0, 0, 0},
      {"chara b-day", "", Type::CHARA_BIRTHDAY, 0, 0, 0, 0},
      {"b-day", "6/30", Type::SPECIFIC_DATE, 6, 30, 0, 0},
  };
  for (const auto& c : cases) {
    const auto date = SuggestionDataManager::ReadStartDate(c.kind, c.value);
    // The reader returns an empty result for a date it cannot read, so this must hold before the
    // fields are looked at.
    ASSERT_TRUE(date) << c.kind;
    EXPECT_EQ(date->startDateType, c.type) << c.kind;
    EXPECT_EQ(date->startMonth, c.startMonth) << c.kind;
    EXPECT_EQ(date->startDay, c.startDay) << c.kind;
    EXPECT_EQ(date->endMonth, c.endMonth) << c.kind;
    EXPECT_EQ(date->endDay, c.endDay) << c.kind;
  }
  EXPECT_FALSE(SuggestionDataManager::ReadStartDate("m/d", "April"))
      << "a date that does not split";
}

TEST_F(TouchTablesTest, ASuggestionRowReadsItsFlagsAndStarsAndRefusesBadCells) {
  // Returns the first row by value, because the table it is taken from ends with the call.
  const auto row = [](std::string text) { return Read(text).front(); };
  // A full row has 12 cells. Here the flags come in mixed case and with blanks around them, and
  // both are accepted, while a blank in an input name is not.
  const auto read = SuggestionDataManager::Read(
      row("102\t True \tTRUE\tfalse\tgreet\t\t\t\t★m/d\t4/1\t\t★win"), 7);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->entry.highTouch && read->entry.rightHand && !read->entry.leftHand);
  // An empty source cell gives -1, which keeps it apart from any real suggestion code.
  EXPECT_EQ(read->requirement.transitionSource, -1);
  EXPECT_EQ(read->requirement.charaID, 7) << "an empty character cell is the visit's";
  // Two cells carry the star, the date's kind and the last one, and each adds 1.
  EXPECT_EQ(read->requirement.priorityNum, 2);
  const auto noHighTouch =
      SuggestionDataManager::Read(row("201\tFalse\tjunk\tjunk\tg\t\t\t\t\t\t\t"), 7);
  ASSERT_TRUE(noHighTouch) << "the hands are read only with high touch";
  EXPECT_FALSE(noHighTouch->entry.rightHand);
  // Three ways to be refused: a high touch flag that is neither true nor false, a word in the
  // sixth cell where a number is due, and a row of 5 cells instead of 12.
  EXPECT_FALSE(SuggestionDataManager::Read(row("1\tyes\t\t\tg\t\t\t\t\t\t\t"), 7));
  EXPECT_FALSE(SuggestionDataManager::Read(row("1\tFalse\t\t\tg\tsoon\t\t\t\t\t\t"), 7));
  EXPECT_FALSE(SuggestionDataManager::Read(row("1\tFalse\t\t\tg"), 7)) << "too few cells";
}

TEST_F(TouchTablesTest, ItemCodesWithOneCodePerLanguageKeepThePlayersOwn) {
  // Set before the read, since the language decides which of the codes joined by @ is taken. Their
  // order is Japanese, English, Chinese, Korean, so English finds bun_en.
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(TAVRO::Network::LanguageId::English);
  const auto preferences = Character::TouchCharacter::ReadItemPreferences(
      Read("bun_ja@bun_en@bun_zh@bun_ko\tlove\nplain\tDISLIKE\nodd\tADORE\n"));
  EXPECT_EQ(preferences.at("bun_en"), ItemPreference::LOVE) << "the player reads English";
  EXPECT_EQ(preferences.at("plain"), ItemPreference::DISLIKE);
  EXPECT_FALSE(preferences.contains("odd"));
}

TEST(TouchLevels, TheTotalOfPointsPicksTheTable) {
  // Each bound is tested from both sides: below 0 is BAD, 0 to 19 NORMAL, 20 to 39 GOOD, and 40 or
  // more VERYGOOD.
  const std::pair<int, InputTableType> cases[] = {
      {-1, InputTableType::BAD},  {0, InputTableType::NORMAL}, {19, InputTableType::NORMAL},
      {20, InputTableType::GOOD}, {39, InputTableType::GOOD},  {40, InputTableType::VERYGOOD}};
  for (const auto& [total, table] : cases) EXPECT_EQ(TableTypeOf(total), table) << total;
  EXPECT_EQ(RelationPointOf(ReactionResult::BAD), -10);
  EXPECT_EQ(RelationPointOf(ReactionResult::NONE), 0);
}

}  // namespace
