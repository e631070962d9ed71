/*
 * Checks how the home's reaction tables are read and used: text cells become grouped records, an
 * hour becomes a time of day, and one row is chosen from those that fit. The tests work on literal
 * rows and values, except the last, which writes table files and loads them through the engine.
 * The choice tests share a fixture whose played string carries the last voice line into a pick and
 * shows what the pick left of it.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "home/chara/reaction_condition.h"
#include "home/csv/home_csv_manager.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Network::LanguageId;
using TAVRO::SceneHome::Character::PlayTimeType;
using TAVRO::SceneHome::Character::ReactionCondition;
using TAVRO::SceneHome::CSV::ConditionData;
using TAVRO::SceneHome::CSV::HomeCsvManager;
using Reaction = HomeCsvManager::ReactionType;

TEST(HomeReactionTable, TriggerKeysAreTheTablesOwn) {
  EXPECT_EQ(HomeCsvManager::GetReactionKey(Reaction::Invalid), "");
  EXPECT_EQ(HomeCsvManager::GetReactionKey(Reaction::DeleteApp), "deleted_app");
  EXPECT_EQ(HomeCsvManager::GetReactionKey(Reaction::CollectionSetting), "collection_setting");
  EXPECT_EQ(HomeCsvManager::BundleNameOf(1), "csv/home/ch001");
}

TEST(HomeReactionTable, RowsAreGroupedByTriggerInFileOrderAndBadRowsLeftOut) {
  // The cells are trigger, condition, bond level and voice. The tap_chara rows stand at places 0
  // and 2, so they form one group of two while byIndex still finds vo_c at 2. The row at place 3
  // has "x" as its bond level and the last row has only two cells, so neither becomes a record and
  // "placed" gets no group.
  const auto records = HomeCsvManager::CreateReactionData({
      {"tap_chara", "", "", "vo_a"},
      {"login", "time_morning", "2", "vo_b"},
      {"tap_chara", "vip_user", "3", "vo_c"},
      {"placed", "", "x", "vo_bad_bond"},
      {"placed", ""},
  });
  const auto& byKey = records.byKey;
  ASSERT_EQ(byKey.at("tap_chara").size(), 2u);
  EXPECT_EQ(byKey.at("tap_chara")[0].voiceID, "vo_a");
  EXPECT_EQ(byKey.at("tap_chara")[0].relationJudgeNumber, 0) << "an empty bond cell is 0";
  EXPECT_EQ(byKey.at("tap_chara")[1].relationJudgeNumber, 3);
  EXPECT_EQ(byKey.at("login")[0].conditionBranch, "time_morning");
  EXPECT_FALSE(byKey.contains("placed")) << "short rows and bond levels that are no number";
  EXPECT_EQ(records.byIndex.at(2).voiceID, "vo_c") << "rows keep their place in the table";
  EXPECT_FALSE(records.byIndex.contains(3));
}

TEST(HomeReactionTable, MovieStillRowsKeepTheirPlaceAndTexts) {
  // Texts begin at the fifth cell. The first row has two, so its Korean text is empty. The second
  // row has seven, and the seventh, "g", is found under language value 7.
  const auto records = HomeCsvManager::CreateMovieStillReactionData({
      {"login", "", "", "cue0", "こんばんは", "Good evening"},
      {"login", "", "", "cue1", "a", "b", "c", "d", "e", "f", "g"},
  });
  const auto& rows = records.byKey.at("login");
  EXPECT_EQ(records.byIndex.at(1).voiceID, "cue1");
  EXPECT_EQ(rows[0].id, 0);
  EXPECT_EQ(rows[1].id, 1);
  EXPECT_EQ(rows[0].texts.at(LanguageId::Japanese), "こんばんは");
  EXPECT_EQ(rows[0].texts.at(LanguageId::English), "Good evening");
  EXPECT_EQ(rows[0].texts.at(LanguageId::Korean), "") << "a missing column is an empty text";
  EXPECT_EQ(rows[1].texts.at(static_cast<LanguageId>(7)), "g");
}

TEST(HomeReactionTable, TimesOfDayFollowTheLocalHour) {
  // Each time of day is tested with its first and last hour, which covers both sides of each
  // change: 4 is still MidNight and 5 is already Morning.
  const std::vector<std::pair<int, PlayTimeType>> cases = {
      {0, PlayTimeType::MidNight}, {4, PlayTimeType::MidNight}, {5, PlayTimeType::Morning},
      {11, PlayTimeType::Morning}, {12, PlayTimeType::Evening}, {17, PlayTimeType::Evening},
      {18, PlayTimeType::Night},   {23, PlayTimeType::Night}};
  for (const auto& [hour, time] : cases) {
    EXPECT_EQ(ReactionCondition::PlayTimeOf(hour), time) << hour << ":00";
  }
}

class HomeReactionChoice : public ::testing::Test {
 protected:
  // The pointers lead into rows itself, so they hold only while that vector lives and is not
  // resized. Pick uses them within one call, while its argument is still alive.
  static std::vector<const ConditionData*> Pointers(const std::vector<ConditionData>& rows) {
    std::vector<const ConditionData*> pointers;
    for (const auto& row : rows) pointers.push_back(&row);
    return pointers;
  }
  std::string Pick(const std::vector<ConditionData>& rows, int drawn) {
    // Choose can change played, so a test sets it before the call and may read it afterwards. The
    // draw is fixed instead of random: drawn is an index among the remaining candidates, held to
    // count - 1. A null result, when no row fits, is returned as an empty string.
    const ConditionData* chosen = ReactionCondition::Choose(
        Pointers(rows), played, [](const ConditionData& row) { return row.voiceID; },
        [drawn](int count) { return std::min(drawn, count - 1); });
    return chosen ? chosen->voiceID : "";
  }
  std::string played;
};

TEST_F(HomeReactionChoice, WithThreeCandidatesTheLastLineIsNotSaidTwice) {
  const std::vector<ConditionData> rows = {
      {"tap_chara", "", 0, "a"}, {"tap_chara", "", 0, "b"}, {"tap_chara", "", 0, "c"}};
  played = "a";
  // With "a" just said, "b" and "c" remain, so index 0 now means "b".
  EXPECT_EQ(Pick(rows, 0), "b");
  EXPECT_EQ(played, "") << "the repetition rule spends the last line";
}

TEST_F(HomeReactionChoice, WithTwoCandidatesTheLastLineMayRepeat) {
  const std::vector<ConditionData> rows = {{"tap_chara", "", 0, "a"}, {"tap_chara", "", 0, "b"}};
  played = "a";
  // Two candidates are too few for the repetition rule, so "a" stays in the draw and played keeps
  // its value.
  EXPECT_EQ(Pick(rows, 0), "a");
  EXPECT_EQ(played, "a");
}

TEST_F(HomeReactionChoice, BirthdayRowsComeFirstUnlessJustSaid) {
  const std::vector<ConditionData> rows = {
      {"login", "", 0, "a"}, {"login", "", 0, "b"}, {"login", "birthday_player", 0, "cake"}};
  EXPECT_EQ(Pick(rows, 0), "cake");
  // Cake is now the last line and there are three candidates, so the repetition rule takes it out;
  // "a" and "b" remain and index 1 gives "b".
  played = "cake";
  EXPECT_EQ(Pick(rows, 1), "b") << "spent by the repetition rule, an ordinary row follows";
  EXPECT_EQ(Pick({}, 0), "") << "nothing fits";
}

using HomeLocalTables = EngineTest;

// The local table set: each table its list names, read under its key, until one is missing.
TEST_F(HomeLocalTables, TheListedTablesAreReadUnderTheirKeysUntilOneIsMissing) {
  const Path folder = dataDir() / "tables" / std::string(HomeCsvManager::resourcesPath);
  // Below its header, each line of the list gives a key and a file name without the extension. The
  // file for "lost" is not written. "later" names a good file but stands after "lost", so its null
  // result below shows that loading stopped, not that its table was bad.
  WriteFile(folder / "m_AllCsvPaths.tsv",
            "key\tfile\ngreetings\tgreetings\nlost\tnowhere\nlater\tgreetings\n");
  WriteFile(folder / "greetings.tsv", "trigger\tvoice\nlogin\tvo_a\ntap_chara\tvo_b\n");
  Resources::AddFolder(dataDir() / "tables");
  Run(HomeCsvManager::LoadCsv());
  const auto* greetings = HomeCsvManager::GetCsvData("greetings");
  ASSERT_NE(greetings, nullptr);
  ASSERT_EQ(greetings->size(), 2u) << "the header is skipped";
  EXPECT_EQ((*greetings)[1][1], "vo_b");
  EXPECT_EQ(HomeCsvManager::GetCsvData("lost"), nullptr);
  EXPECT_EQ(HomeCsvManager::GetCsvData("later"), nullptr) << "reading stops at a missing table";
  HomeCsvManager::ClearCsvData();
  EXPECT_EQ(HomeCsvManager::GetCsvData("greetings"), nullptr);
}

}  // namespace
