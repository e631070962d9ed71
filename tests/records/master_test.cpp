/*
 * Feeds the master tables, the fixed game data a server reply carries, to the lookups that read
 * them, and checks which row each lookup returns. Some tests question the parsed record itself.
 * Others call Cache() or SetMaster first, after which static managers such as QuestIndex answer
 * from shared state. The quest lookups need two steps in order: the master table is cached, then
 * the player's own Quest reply, which decides how much of the table can be seen.
 */
#include "data/save/save_data.h"
#include "net/master/battle_stage_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "net/master/master_suggestion_data_manager.h"
#include "net/records/quest.h"
#include "tests/data/store_test.h"

namespace TAVRO::Network::Response {
namespace {

using MasterTest = Data::StoreTest;
using QuestIndex = Data::MasterQuestDataManager;
using ::testing::ElementsAre;

TEST_F(MasterTest, FirstMatchWinsAsTheTableIsSortedGrownAndReplaced) {
  auto master = Parse<MasterTables>(R"({'master_item':{'list':[
      {'item_id':2,'title':'c'}, {'item_id':1,'title':'b'}, {'item_id':1,'title':'a'}]}})");
  auto& rows = master.master_item.list;
  // Items 1 and 1 stand in the order "b", "a", so "b" is found. Sorting by title gives a, b, c,
  // and the same question must then find "a": a row remembered from the earlier lookup would be
  // wrong.
  EXPECT_EQ(master.GetItem(1)->title, "b");
  SortRows(rows, &MasterItem::List::title);  // "b" keeps its place, yet is no longer first.
  EXPECT_EQ(master.GetItem(1)->title, "a");
  EXPECT_EQ(master.GetItem(2)->title, "c");

  // Item 7 is asked for before it is added, so a lookup that remembered the miss would fail two
  // lines on.
  EXPECT_FALSE(master.GetItem(7));
  rows.Add(MakeShared<MasterItem::List>({.item_id = 7}));
  EXPECT_TRUE(master.GetItem(7));
  // The new list has four rows, as many as the old one after the Add, so a change cannot be
  // noticed by comparing sizes. Its three null rows have to be stepped over to reach item 9.
  rows = {nullptr, nullptr, nullptr, MakeShared<MasterItem::List>({.item_id = 9})};
  EXPECT_TRUE(master.GetItem(9));
  EXPECT_FALSE(master.GetItem(7));
}

TEST_F(MasterTest, NestedAndChainedLookups) {
  const auto master = Parse<MasterTables>(R"({
      'master_mission':{'tab':[{'id':1}, {'id':2,'mission':[{'mission_id':5,'detail':'first'}]},
                               {'id':3,'mission':[{'mission_id':5}, {'mission_id':6}]}]},
      'master_scenario':{'list':[{'scenario_id':1,'scenario_code':'a'}, {'scenario_id':2,'scenario_code':'b'}]},
      'master_chat':{'list':[{'scenario_id':1,'room_id':4}]},
      'master_sns_room':{'list':[{'room_id':4}]}})");
  // Mission 5 is in tabs 2 and 3, and the earlier tab wins. Tab 1 has no mission list at all and
  // must be passed over without failing.
  EXPECT_EQ(master.GetMission(5)->detail, "first");
  EXPECT_EQ(master.GetMissionTabByMissionId(6)->id, 3);
  EXPECT_FALSE(master.GetMission(7));
  // The chain runs from code "a" to scenario 1, from its chat row to room 4, and from there to the
  // room's row. Code "b" leads to scenario 2, which has no chat row, so the chain breaks and gives
  // null.
  EXPECT_EQ(master.GetSnsRoomByScenarioCode("a")->room_id, 4);
  EXPECT_FALSE(master.GetSnsRoomByScenarioCode("b"));
  // The two lookups differ when nothing matches: the item list is null, while the lineup list is
  // there. A caller of GetItems has to check for null before it uses the result.
  EXPECT_TRUE(master.GetItems(ItemType::Ap).IsNull());
  EXPECT_FALSE(master.GetTradeLineupsByItemType(ItemType::Ap, false).IsNull());
}

TEST_F(MasterTest, LevelSumsSortTheTableAndStopAtItsEnd) {
  const auto levels = Parse<MasterPlayerLv>(
      "{'list':[{'lv':3,'need_exp':30}, {'lv':1,'need_exp':10}, {'lv':2,'need_exp':20}]}");
  // The rows come as 3, 1, 2. Below rank 3 lie 10 + 20 = 30, and below rank 4 all three rows, 60.
  // Rank 5 is more than one past the last row and gives 0, not 60.
  EXPECT_EQ(levels.GetTotalNeedExpToPrevRank(3), 30);
  EXPECT_EQ(levels.GetTotalNeedExpToPrevRank(4), 60);
  EXPECT_EQ(levels.GetTotalNeedExpToPrevRank(5), 0);
  int into = -1;
  // Rank 3 begins at 30, so 34 points are 4 into it. With 29 the rank is not reached: the call
  // returns false and still writes 0, replacing the 4 left from before.
  EXPECT_TRUE(levels.TryGetRankDifferenceRp(3, 34, into));
  EXPECT_EQ(into, 4);
  EXPECT_FALSE(levels.TryGetRankDifferenceRp(3, 29, into));
  EXPECT_EQ(into, 0);
}

// The four parts of chapter 1 each have another part_type, and only 11 has a story and only 14
// names a part before it. The limit_count of 5 is what the play count test runs into. Chapter 2
// has a level and no modes.
constexpr char kQuestTable[] = R"({'list':[{'quest_id':1,'quest_code':'001','chapter':[
    {'no':1,'mode':[{'mode_type':1,'limit_count':5,'part':[
      {'id':11,'part_code':'1001001001','part_type':3,'scenario':[{'id':70}]},
      {'id':12,'part_code':'1001001002','part_type':1},
      {'id':13,'part_code':'1001001003','part_type':2},
      {'id':14,'part_code':'1001001004','part_type':4,'prev_id_1':13,'prev_id_2':-1,'prev_id_3':-1}]}]},
    {'no':2,'need_level':8}]}]})";
// The reply names part 11 alone, yet part 12 can be looked up once this is cached: its mode has
// been reached, and that is what counts.
constexpr char kFirstChapterReached[] =
    "{'list':[{'id':1,'chapter':[{'no':1,'mode':[{'mode_type':1,'part':[{'id':11}]}]}]}]}";

TEST_F(MasterTest, QuestIndexShowsOnlyWhatThePlayerHasReached) {
  Parse<MasterQuest>(kQuestTable).Cache();
  Parse<MasterQuest>("{'list':[]}").Cache();  // Ignored.
  // The master table alone shows nothing, as no mode counts as reached before the player's reply
  // is cached.
  EXPECT_FALSE(QuestIndex::GetMode(12));
  Parse<Quest>(kFirstChapterReached).Cache();

  EXPECT_EQ(QuestIndex::GetMode(12)->canGetStar, 6);
  EXPECT_FALSE(QuestIndex::GetMode(99));
  // Chapter 2 is in the master table but not in the player's reply, so it is hidden. The level
  // that opens it can still be read.
  EXPECT_FALSE(QuestIndex::GetChapter("001", 2));
  EXPECT_EQ(QuestIndex::GetChapterOpenNeedLevel("001", 2), 8);
  EXPECT_EQ(QuestIndex::GetPartScenario(11)[0]->id, 70);
  // A part without a story gives a null list, so it must be checked before it is indexed as part
  // 11's is above.
  EXPECT_TRUE(QuestIndex::GetPartScenario(12).IsNull());
  EXPECT_THAT(QuestIndex::GetLastPartIDs("001", 1, 1).ToVector(), ElementsAre(13, -1, -1));
  EXPECT_THAT(QuestIndex::GetOpeningPartID().ToVector(), ElementsAre(11, 12));
  EXPECT_EQ(QuestIndex::GetPartID_Tutorial23_15(), 14);
  EXPECT_EQ(QuestIndex::GetPartID_Tutorial23_18(), 0);
}

TEST_F(MasterTest, StarsAreCountedForAModeWithPartsAndAModeWithoutKeepsTheReplys) {
  auto table = Parse<MasterQuest>(R"({'list':[{'quest_id':1,'chapter':[{'no':1,'mode':[
      {'mode_type':1,'canGetStar':9},
      {'mode_type':2,'canGetStar':9,'part':[{'id':21,'part_type':1},{'id':22,'part_type':3}]}]}]}]})");
  table.Cache();
  // Cache() writes the star counts into the parsed rows themselves, which is why they are read
  // from the table after it has run.
  const auto& modes = table.list[0]->chapter[0]->mode;
  EXPECT_EQ(modes[0]->canGetStar, 9);
  // The 9 sent by the server is replaced by a count over the parts: 3 for this pair of types 1 and
  // 3.
  EXPECT_EQ(modes[1]->canGetStar, 3);
}

TEST_F(MasterTest, AMapsKeyComesFromItsFirstLockedPartAndALineColourKeepsItsAlpha) {
  auto table = Parse<MasterQuest>(R"({'list':[{'quest_id':1,'quest_code':'001',
      'part_line_color':[{'image_no':2,'part_type':1,'line_color':'#FF000080'}],
      'chapter':[{'no':1,'mode':[{'mode_type':1,'part':[{'id':1},
          {'id':2,'unlock_item':[{'item_id':3}]}, {'id':3,'unlock_item':[{'item_id':40}]}]}]}]}]})");
  table.Cache();
  // Part 1 has no unlock_item and is passed over. Part 2 is the first locked one and asks for item
  // 3 only, so the answer is settled there and item 40 of part 3 is not considered.
  EXPECT_EQ(table.list[0]->chapter[0]->mode[0]->getUnlockItemID(), -1);  // Money alone is no key.
  const Color line = QuestIndex::GetOutLineColor("001", MasterQuest::PartType::BATTLE_NORMAL, 2);
  EXPECT_EQ(line.r, 1);
  // The last two hex digits are the alpha: 0x80 is 128 of 255, about 0.502, hence the tolerance.
  EXPECT_NEAR(line.a, 0.5, 0.01);
  EXPECT_EQ(QuestIndex::GetOutLineColor("001", MasterQuest::PartType::BATTLE_BOSS, 2).a, 0);
}

TEST_F(MasterTest, PlaysBeyondTheLimitUseUpExtraPlays) {
  Parse<MasterQuest>(kQuestTable).Cache();
  Parse<Quest>(kFirstChapterReached).Cache();
  // The part carries no limit of its own; its id 12 leads to the mode in the cached table with a
  // limit of 5. From 4 plays, adding 3 fills the one place left and takes the other two from the
  // extra plays, 9 - 2 = 7. The reset then clears the 5 plays and takes 5 off the extra ones, 7 -
  // 5 = 2.
  Quest::List::Chapter::Mode::Part part{.id = 12, .play_count = 4, .add_play_count = 9};
  part.AddPlayCount(3);
  EXPECT_EQ(std::pair(part.play_count, part.add_play_count), std::pair(5, 7));
  part.ResetPlayCount();
  EXPECT_EQ(std::pair(part.play_count, part.add_play_count), std::pair(0, 2));
}

TEST_F(MasterTest, AReloadReplacesStagesButKeepsSuggestions) {
  Parse<MasterTables>(R"({'master_battle_stage':{'list':[{'id':1,'cost_ap':5}, {'id':2}]},
      'master_suggestion':{'list':[{'suggestion_id':5,'suggestion_code':50,'timing_id':1,'scene_type':3}],
                           'timing':[{'timing_id':1,'start':'old'}]}})")
      .Cache();
  Parse<MasterTables>(R"({'master_battle_stage':{'list':[{'id':1,'cost_ap':6}]},
      'master_suggestion':{'list':[{'suggestion_id':5,'timing_id':2}],
                           'timing':[{'timing_id':1,'start':'new'}]}})")
      .Cache();
  // Stage 1 takes its new row, and stage 2, which the second table leaves out, can still be found:
  // a reload overwrites by id and does not clear first.
  EXPECT_EQ(Data::BattleStageDataManager::Get(1)->cost_ap, 6);
  EXPECT_TRUE(Data::BattleStageDataManager::Get(2));
  using Suggestions = Data::MasterSuggestionDataManager;
  // The suggestion kept is the first one, with timing_id 1, but its timing is looked up among the
  // reloaded rows. Had the second row replaced it, timing_id 2 would have no row to find.
  EXPECT_EQ(Suggestions::GetDataFromSuggestionID(5)->Timing()->start, "new");
  EXPECT_FALSE(Suggestions::GetDataFromSuggestionCode(50));  // A tutorial's.
}

TEST_F(MasterTest, ShopLineups) {
  const auto master = SetMaster(R"({
      'master_item':{'list':[{'item_id':1,'item_code':'gem','item_type':1}, {'item_id':6,'item_type':5}]},
      'master_shop':{'list':[
        {'shop_type':3,'lineup':[{'lineup_id':10,'reward_item':[{'item_id':1}]}]},
        {'shop_type':2,'lineup':[{'lineup_id':10,'reward_item':[{'item_id':6}]},
                                 {'lineup_id':11,'reward_item':[{'item_id':6}, {'item_id':1}]}]}]}})");
  EXPECT_EQ(master->master_shop.GetShopType(10), ShopType::Item);
  // No shop has a lineup 12, so Special is also the answer for an unknown id.
  EXPECT_EQ(master->master_shop.GetShopType(12), ShopType::Special);
  EXPECT_EQ(master->GetTradeLineupsByItemType(ItemType::ApRecovery, false).size(), 1);
  // Lineup 11 holds two items: a set, which only a caller that asks for sets is given.
  EXPECT_EQ(master->GetTradeLineupsByItemType(ItemType::ApRecovery, true).size(), 2);
  // The picture changes just above 200 and just above 1000: both bounds still belong to the lower
  // step.
  for (auto [count, ending] : {std::pair(200, ""), {201, "_1"}, {1000, "_1"}, {1001, "_2"}}) {
    // Lineup 10 is in both shops. The "gem" in the path belongs to item 1, so the row of the shop
    // listed first is the one used.
    EXPECT_EQ(master->GetLineupMaster(10)->GetNoctaCardImagePath(count),
              std::string("IconItem/icon_item_gem") + ending);
  }
}

TEST_F(MasterTest, ChatPreviewShowsOnePageOfASpeakersMessage) {
  // Server texts hold one part per language, Japanese first.
  const std::string message = "3 一\\n二\x1F三@One\\nTwo\x1FThree";
  // After the speaker's number and a space, '@' divides the languages and the character 0x1F
  // divides the pages. A backslash followed by n in the text becomes a real line break. The flag
  // picks the page: false the first, true the second.
  EXPECT_EQ(MasterChat::List::GetChatMessage(message, false), "One\nTwo");
  EXPECT_EQ(MasterChat::List::GetChatMessage(message, true), "Three");
  // Each of these lacks a piece the format needs, such as the number, the text or the English
  // part. The answer is an empty string, so a caller can show it without a check.
  for (const char* broken : {"", "3", "3 ", "Hello there", "3 日本語だけ"})
    EXPECT_EQ(MasterChat::List::GetChatMessage(broken, false), "") << broken;

  Data::SaveData::Instance().userData.SetLanguageId(LanguageId::Japanese);
  EXPECT_EQ(MasterChat::List::GetChatMessage(message, true), "三");
  // A language whose part is missing falls back to the English one.
  Data::SaveData::Instance().userData.SetLanguageId(LanguageId::Korean);
  EXPECT_EQ(MasterChat::List::GetChatMessage(message, false), "One\nTwo");
}

}  // namespace
}  // namespace TAVRO::Network::Response
