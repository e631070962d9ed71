// The quest map at each window shape and in each language it is looked at in: chapter one, the
// chapter list on both its pages, and the preparations of a battle, on both its pages, and of the
// chapter's boss. Every text stays inside its box, and the English game shows no Japanese.
#include "data/quests/quest_clear_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "tests/quest/quest_test.h"
#include "tests/support/shape_look.h"

namespace QuestShapeTest {
namespace {

constexpr int kWonBattle = 1104;
constexpr int kBossBattle = 1107;

class QuestShapeTest : public ShapedTest<QuestMapTest> {
 protected:
  QuestShapeTest() : ShapedTest("quest_shape") {}
};

TEST_P(QuestShapeTest, TheMapItsChaptersAndAPreparationFitInEachLanguage) {
  OpenMap();
  Look("map");
  for (const Ref<Text>& label :
       GameObject::Find("ChapterSelect")->GetComponentsInChildren<Text>()) {
    if (label->icon.empty())
      EXPECT_EQ(label->layout().lines.size(), 1u) << "the chapter button breaks its name";
  }
  driver.Tap("ChapterSelect");
  WaitForState(QuestState::CHAPTER_SELECT);
  driver.Seconds(0.5f);
  Look("chapters");
  driver.Tap("ChapterSelectModal/Card/Close");
  WaitForState(QuestState::MAIN);
  driver.Frames(30);

  TapToPrepare(kWonBattle);
  Look("preparation");
  driver.Tap("Page1/Next");
  driver.Seconds(1);
  Look("preparation_team");
}

TEST_P(QuestShapeTest, TheBossPreparationFitsInEachLanguage) {
  OpenMap();
  TapToPrepare(kBossBattle);
  Look("boss_preparation");
}

// The secret page of the chapter list, which the list's tab opens once chapter 1 is cleared.
TEST_P(QuestShapeTest, TheSecretChapterPageFitsInEachLanguage) {
  ReachTitle();
  SetClear(TAVRO::Data::MasterQuestDataManager::GetLastPartIDs("001", 1, 1).ToVector());
  Relaunch();
  // The fresh engine has forgotten the language.
  GetParam().Apply();
  OpenMapAlone();
  // The list shows its tabs by the clears on record when it opens: the record of the new launch
  // may still be on its way, as the title's own fetch of it is not waited for here.
  driver.WaitUntil([] { return TAVRO::Data::QuestClearDataManager::GetIsClearMode("001", 1, 1); },
                   "chapter one's clear to be on record");
  driver.Tap("ChapterSelect");
  WaitForState(QuestState::CHAPTER_SELECT);
  driver.Tap("ChapterSelectModal/Card/Tabs/ToSecret");
  Look("chapters_secret", 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuestShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace QuestShapeTest
