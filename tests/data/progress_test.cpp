/*
 * Checks the player's progress: decoding part codes, echoing a played part locally, ordering
 * tutorial pages, gating tutorials, spending items and measuring the bond gauge. Except for the
 * decoder, the tests load master rows and server records into shared stores, change them through
 * the managers and read the results back. Several keep an object or option across a change to show
 * that it follows the store.
 */
#include "core/scene/restart.h"
#include "data/characters/character_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

TEST(PartCodeTest, DecodesQuestChapterAndMap) {
  using Quest::PartCode;
  struct Case {
    const char* code;
    const char* quest;
    int chapter;
    int mode;
  };
  // In 1001012019 the digits are mode 1, quest 001, chapter 012 and part 019. Nine digits have no
  // mode, which reads as 0. Eight are too few for a quest code but still give chapter and mode. A
  // lone digit gives -1 for both, while empty or non-numeric text gives 0.
  for (const Case& c : {Case{"1001012019", "001", 12, 1},
                        {"123004005", "123", 4, 0},
                        {"21004005", "000", 4, 2},
                        {"7", "000", -1, -1},
                        {"", "000", 0, 0},
                        {"12x", "000", 0, 0}}) {
    // Three checks share each round, so the trace names the code that failed.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(PartCode::QuestCode(c.code), c.quest);
    EXPECT_EQ(PartCode::Chapter(c.code), c.chapter);
    EXPECT_EQ(PartCode::ModeType(c.code), c.mode);
  }
}

TEST_F(StoreTest, PlayingAPartIsEchoedLocally) {
  using Progress = QuestClearDataManager;
  SetMaster(R"({'master_quest':{'list':[{'quest_id':4,'quest_code':'001','chapter':[{'no':2,'mode':[
    {'mode_type':1,'part':[{'id':1,'part_code':'1001002001'},{'id':2,'part_code':'1001002002','part_type':4,
     'prev_id_1':1,'prev_id_2':-1,'prev_id_3':-1,'need_star':2}]}]}]}]}})")
      ->master_quest.Cache();
  Progress::Set(
      Parse<Response::Quest>("{'list':[{'id':4,'chapter':[{'no':2,'mode':[{'mode_type':1,'part':[{'"
                             "id':1,'star':1,'play_count':0,'add_play_count':0}]}]}]}]}"));
  auto& option = SceneQuest::Option();
  // Part 2 needs part 1 cleared and 2 stars. The player has 1 star and no clear, so part 2 is
  // listed as closed.
  Progress::CacheNotOpenPartIDs(1);
  EXPECT_THAT(option.notOpenPartIDs.ToVector(), ElementsAre(2));
  EXPECT_FALSE(Progress::GetIsClearMode("001", 2, 1));

  Progress::UpdatePartInfo_Local(1, true, true, true, 3);
  // A worse replay takes nothing back: the map stays cleared and the stars stay at 3. The two
  // calls together raise the play count by one.
  Progress::UpdatePartInfo_Local(1, false, false, true, 2);
  EXPECT_TRUE(Progress::GetIsClearMode("001", 2, 1));
  EXPECT_EQ(Progress::GetAllGetStar("001", 2, 1), 3);
  EXPECT_EQ(Progress::GetPartClearInfo(1)->play_count, 1);
  Progress::CacheNotOpenPartIDs(1);
  // With part 1 cleared and 3 stars held, nothing is closed, and the list is then null, not merely
  // empty.
  EXPECT_TRUE(option.notOpenPartIDs.IsNull());

  option.SetBootInfo();
  EXPECT_EQ(option.questBootInfo.bootChapterNum, 2);
  SetClock("14:59");  // The day ends at 15:00 universal time.
  EXPECT_FALSE(option.IsNextDayFromDate(option.partPlayStartTime));
  SetClock("15:00");
  EXPECT_TRUE(option.IsNextDayFromDate(option.partPlayStartTime));
}

TEST_F(StoreTest, ATutorialsPagesComeInTheOrderThatItsMasterRowIsThenSortedIn) {
  using Tutorial::TutorialManager;
  SetMaster(R"({'master_tutorials':{'list':[{'type':4,'code':'job','step':[{'no':2,'text':[
      {'page':2,'message':'then'},{'page':1,'message':'first'}]}]}]}})");
  const auto found =
      TutorialManager::GetPages(Network::TutorialType::Job, Tutorial::TutorialStep{2});
  ASSERT_TRUE(found);
  const auto& pages = *found;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].text, "first");
  // The path is built from the row's code and the step in two digits: job and 2 give job_02_.
  EXPECT_THAT(pages[1].imagePath, testing::StartsWith("job_02_"));
  const auto job =
      Network::ResponseCache::Tables().GetTutorialsByTutorialType(Network::TutorialType::Job);
  // The row itself was sorted in place, so other readers of the table now see page 1 first too.
  EXPECT_EQ(job->step[0]->text[0]->page, 1);
  EXPECT_FALSE(TutorialManager::GetPages(Network::TutorialType::Job, Tutorial::TutorialStep{1}))
      << "a step without texts has no pages";
}

TEST_F(StoreTest, FeatureTutorialsWaitForThePrologue) {
  using enum Network::TutorialType;
  using Step = Tutorial::TutorialStep;
  using Tutorial::TutorialManager;
  // Without any record, the prologue stands at its start.
  EXPECT_TRUE(TutorialManager::IsTutorial(Prologue, Step::Start));
  TutorialManager::Set(Parse<Response::Tutorial>("{'list':[{'type':1,'step':18}]}"));
  EXPECT_TRUE(TutorialManager::IsTutorialLess(Prologue, Step::TeamEdit2));
  // Mission has no progress, yet this is false until the prologue has ended. After that, Mission
  // reads as being at its start.
  EXPECT_FALSE(TutorialManager::IsTutorialLess(Mission, Step::End));

  TutorialManager::SetTutorialStep(Prologue, Step::End, false);
  TutorialManager::SetTutorialStep(Startup, Step::StartUp_Name, false);
  EXPECT_TRUE(TutorialManager::IsTutorial(Mission, Step::Start));
  EXPECT_TRUE(TutorialManager::IsTutorial(Startup, Step::Start));
}

TEST_F(StoreTest, ItemsSpendFreeUnitsFirstAndTotalsSaturate) {
  using Items = ItemDataManager;
  SetMaster(R"({'master_item':{'list':[{'item_id':1,'item_type':1},{'item_id':2,'item_type':1},
    {'item_id':3,'item_type':2},{'item_id':4,'item_type':2},{'item_id':5,'item_type':4}]}})");
  Items::Set(Parse<Response::Item>(
      R"({'list':[{'id':1,'paid_count':2147483647,'free_count':0},
    {'id':2,'free_count':3,'paid_count':10},{'id':3,'free_count':2,'paid_count':0},
    {'id':4,'free_count':1,'paid_count':4}]})"));
  // 2147483647 and 13 would overflow an int, so the total stops at the largest value.
  EXPECT_EQ(Items::NoctaCardTotalCount(), 2147483647);
  // The 3 free units go first, then 2 of the 10 paid ones, leaving 8.
  Items::SubItem(2, 5);
  EXPECT_EQ(Items::Get(2)->Data->free_count, 0);
  EXPECT_EQ(Items::Get(2)->Data->paid_count, 8);
  // Only 2 are held, so the whole call is refused and nothing is spent.
  Items::SubItem(3, 5);
  EXPECT_EQ(Items::TotalCountByItemId(3), 2);
  EXPECT_EQ(Items::GetShortageCount(3, 10), 8);
  EXPECT_FALSE(Items::Get(404));

  // Taken before any record names item 5, this pointer still shows the 30 units loaded afterwards.
  const auto ap = Items::GetAp();
  Items::Set(Parse<Response::Item>("{'list':[{'id':5,'paid_count':0,'free_count':30}]}"));
  EXPECT_EQ(ap->Data->TotalCount(), 30);
  SceneRoot::RunRestartResets();
  // A restart empties the store, and an item without a record counts as 0.
  EXPECT_EQ(Items::TotalCountByItemId(5), 0);
}

TEST_F(StoreTest, TheBondGaugeCountsFromTheStartOfTheLevel) {
  CharacterManager::Set(Parse<Response::Character>("{'list':[{'id':1,'ll':2,'lp':175}]}"));
  const auto bond = CharacterManager::GetById(1);
  // Without the level table the need is unknown and reads as -1.
  EXPECT_EQ(bond->NeedExp(), -1);
  SetMaster("{'master_ll':{'list':[{'ll':1,'need_exp':100},{'ll':2,'need_exp':250}]}}");
  // Level 1 ends at 100, so 175 points are 75 into level 2. That level spans 250 - 100 = 150,
  // which makes the ratio 0.5.
  EXPECT_EQ(bond->RelativeLp(), 75);
  EXPECT_EQ(bond->GetLlRatio(), 0.5f);
}

}  // namespace
}  // namespace TAVRO::Data
