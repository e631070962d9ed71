/*
 * Checks how tab-separated text becomes rows of cells, and how such rows become voice and motion
 * tables that are looked up by key. The parser's output is the shape the Build functions take, so
 * the table tests can hand over rows directly and need no bundles. Only the last test uses the
 * content fixture, because its Load coroutines read real bundles and need the manifest first.
 */
#include <gmock/gmock.h>

#include "content/tables/csv_loader.h"
#include "content/tables/motion_path_manager.h"
#include "content/tables/voice_path_manager.h"
#include "net/enums/card.h"
#include "tests/content/content_test.h"

namespace TAVRO {
namespace {

using Loader::CSVLoader;
using ::testing::ElementsAre;

TEST(CSVLoaderTest, RowsAndColumnsKeepEveryCell) {
  const std::string text = "a\tb\tc\r\n1\t \n\nx\ty\tz\tw\n";
  // Both line endings close a row, the blank line stays as a row with one empty cell, and the
  // final newline adds no row. Rows keep their own lengths, here 3, 2, 1 and 4 cells.
  EXPECT_THAT(CSVLoader::Parse(text, {}),
              ElementsAre(ElementsAre("a", "b", "c"), ElementsAre("1", " "), ElementsAre(""),
                          ElementsAre("x", "y", "z", "w")));
  EXPECT_THAT(CSVLoader::Parse("h\n1\t2\n3\t4", {.firstLineSkip = true}),
              ElementsAre(ElementsAre("1", "2"), ElementsAre("3", "4")));
  // With priorityRows off the result goes by column. The second line has no third cell, so the
  // third column closes up to c and z instead of holding an empty cell.
  EXPECT_THAT(
      CSVLoader::Parse("a\tb\tc\n1\t2\nx\ty\tz", {.priorityRows = false}),
      ElementsAre(ElementsAre("a", "1", "x"), ElementsAre("b", "2", "y"), ElementsAre("c", "z")));
  // Upper case wins when both case options are set.
  EXPECT_THAT(CSVLoader::Parse("Ab", {.changeToUpper = true, .changeToLower = true}),
              ElementsAre(ElementsAre("AB")));
}

TEST(VoiceTableTest, BothLayoutsGiveTheirTextsAndTheFirstRowOfAnIdWins) {
  Voice::VoicePathManager::Build({
      {"v1", "5", "ja", "en", "m1"},
      {"v2", "3", "ja", "en", "zh", "ko", "r1", "r2", "r3", "m2"},
      {"v1", "9", "other", "other", "m9"},
      {"v3", "7"},
      {""},
  });
  const auto first = Voice::VoicePathManager::GetVoiceData("v1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->charaID, "5");
  EXPECT_EQ(first->setMotionID, "m1");
  // The texts are what is left after the id, the character and the closing motion key: 5 - 3 = 2
  // here, and 10 - 3 = 7 for v2.
  EXPECT_EQ(first->texts.size(), 2u);
  const auto second = Voice::VoicePathManager::GetVoiceData("v2");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->texts.at(Network::LanguageId::Korean), "ko");
  EXPECT_EQ(second->texts.size(), 7u);
  EXPECT_EQ(second->setMotionID, "m2");
  // Two cells: no texts, and the last cell is the motion key.
  const auto third = Voice::VoicePathManager::GetVoiceData("v3");
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->texts.empty());
  EXPECT_EQ(third->setMotionID, "7");
}

TEST(MotionTableTest, AHeaderNamesItsCharacterAndKind) {
  using Voice::MotionPathManager;
  // Parsing by column makes each heading the first cell of its own row, so the first row is key
  // and home01, and the second pairs its heading with 笑顔.
  MotionPathManager::BuildSetMotionPaths(CSVLoader::Parse(
      "key\tオーレンド表情モーション\tオーレンド腕\t見出しだけ\nhome01\t笑顔\tC\tx\n",
      {.priorityRows = false}));
  MotionPathManager::BuildServerTypePaths({{"type", "key"}, {"Talk", "old", "home01"}});
  // Without master data no character has a title, so nothing is found by number.
  EXPECT_FALSE(MotionPathManager::GetMotionPathFromServerType(ToInt(Network::MotionType::Talk), 1));
  EXPECT_FALSE(MotionPathManager::GetMotionPathFromServerType(999, 1));
  // A header cell left empty is no character for those the master data lacks.
  MotionPathManager::BuildFeicalPaths({{"key", ""}, {"smile", "笑顔"}});
  EXPECT_EQ(MotionPathManager::GetFeicalPathFromCharaID(1, "smile"), "");
}

class VoiceTableLoadTest : public ContentTest {};

TEST_F(VoiceTableLoadTest, TheSampleTablesLoadFromTheirBundles) {
  DownloadManifest();
  Run(Voice::VoicePathManager::Load());
  const auto line = Voice::VoicePathManager::GetVoiceData("vo005_home001");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->charaID, "5");
  EXPECT_EQ(line->texts.at(Network::LanguageId::English), "You look lovely tonight.");
  Run(Voice::MotionPathManager::Load());
  EXPECT_THAT(CSVLoader::LoadedStrings(), ::testing::Not(::testing::IsEmpty()));
}

}  // namespace
}  // namespace TAVRO
