/*
 * Answers the lookups of MasterTables by searching its tables anew on each call; nothing is
 * indexed or remembered here. Most methods pass one table, one key field and the wanted value to
 * FindRow, or to AllRows when they give every match. Others search rows nested inside rows, follow
 * ids from table to table, or leave the search to the table itself. Cache is the exception: it
 * passes three tables on to stores of their own.
 */
#include "net/master/master_tables.h"

#include <algorithm>

namespace TAVRO::Network::Response {

namespace {

// Tests for a missing table first, so the result is null then, whatever SelectRows makes of a null
// array. The key field is an int while `value` has its own type, which lets callers pass an enum
// without a cast.
template <class Row, class Enum>
Array<Shared<Row>> AllRows(const Array<Shared<Row>>& rows, int Row::*key, Enum value) {
  return rows.IsNull() ? nullptr : SelectRows(rows, key, value);
}

}  // namespace

// Call this once the tables are filled, because each store gets what its table holds at that
// moment. For suggestions, a table without its rows or timings leaves the store unchanged.
void MasterTables::Cache() {
  master_battle_stage.Cache();
  master_quest.Cache();
  master_suggestion.Cache();
}

int MasterTables::GetNeedExpPlayerLvFromLv(int level) const {
  int total = 0;
  // Adds up every row that qualifies instead of stopping at the first higher level, so the table
  // need not be sorted. With (lv, need_exp) rows (1, 0), (2, 100) and (3, 150), level 2 gives 100,
  // and level 3 or anything above it gives 250.
  for (const LevelStep& step : EachRow(master_player_lv.list)) {
    // Rows with a zero or negative need_exp add nothing, so they cannot lower the total.
    if (step.lv <= level && step.need_exp > 0) total += step.need_exp;
  }
  return total;
}

Shared<MasterSnsRoom::List> MasterTables::GetSnsRoomByScenarioCode(
    const std::string& scenarioCode) const {
  // Follows ids through three tables. A code whose scenario has scenario_id 12 leads to the chat
  // with scenario_id 12, and that chat's room_id, say 3, leads to room 3. Each step needs the row
  // before it, so a miss anywhere ends the chain with null.
  const auto scenario = GetScenarioByScenarioCode(scenarioCode);
  const auto chat = scenario ? GetChatByScenarioId(scenario->scenario_id) : nullptr;
  return chat ? GetSnsRoom(chat->room_id) : nullptr;
}

Array<Shared<MasterShop::List::Lineup>> MasterTables::GetTradeLineupsByItemType(ItemType itemType,
                                                                                bool isSet) const {
  // A temporary table that holds the item shops alone, so that MasterShop's own lineup filter sees
  // no other shop. `master_shop` itself stays as it is.
  MasterShop itemShops;
  itemShops.list = master_shop.GetByShopType(ShopType::Item);
  return itemShops.GetLineupByItemType(itemType, isSet);
}

Array<Shared<MasterFlickreel::List>> MasterTables::GetMasterFlickreelByTag(int tagId) const {
  // Tested here because AllRows takes a key field, and this search needs a condition on nested
  // rows instead.
  if (master_flickreel.list.IsNull()) return nullptr;
  return SelectRows(master_flickreel.list, [&](const MasterFlickreel::List& video) {
    // A video has a list of tags, and one match among them is enough to select it.
    return HasRow(video.tag, &MasterFlickreel::List::Tag::flickreel_tag_id, tagId);
  });
}

int MasterHomeIcon::MaxPageNo() const {
  // Pages 1, 3 and 2 give 3, in whatever order they come. Starting from 0 means that no icons, or
  // only pages below 1, give 0.
  int last = 0;
  for (const List& icon : EachRow(list)) last = std::max(last, icon.page);
  return last;
}

Shared<MasterCharacter::List> MasterTables::GetCharacterFromNo(int charaNo) const {
  // The search belongs to MasterCharacter, so a change to how characters are matched goes there.
  return master_character.GetFromNo(charaNo);
}

Shared<MasterCharacter::List> MasterTables::GetCharacterFromId(int charaId) const {
  return master_character.GetFromId(charaId);
}

// Matches the level exactly. A level past the end of the table gives null here, while
// GetNeedExpPlayerLvFromLv still gives a total for it.
Shared<MasterPlayerLv::List> MasterTables::GetMasterPlayerLvFromLv(int level) const {
  return FindRow(master_player_lv.list, &MasterPlayerLv::List::lv, level);
}

Shared<MasterCardLv::List> MasterTables::GetMasterCardLvFromLv(int level) const {
  return FindRow(master_card_lv.list, &MasterCardLv::List::lv, level);
}

// This and the next two lookups all match on `card_id`, each in its own table. Null from one says
// nothing about the other two.
Shared<MasterCharaCard::List> MasterTables::GetCharaCard(int cardId) const {
  return FindRow(master_chara_card.list, &MasterCharaCard::List::card_id, cardId);
}

Shared<MasterMemoryCard::List> MasterTables::GetMemoryCard(int cardId) const {
  return FindRow(master_memory_card.list, &MasterMemoryCard::List::card_id, cardId);
}

Shared<MasterCardStory::List> MasterTables::GetCardStory(int cardId) const {
  return FindRow(master_card_story.list, &MasterCardStory::List::card_id, cardId);
}

// Compares the id alone, although the table repeats it for each level. If the rows run (8, level
// 1), (8, level 2), id 8 gives the level 1 row.
Shared<MasterPassiveSkill::List> MasterTables::GetPassiveSkill(int id) const {
  return FindRow(master_passive_skill.list, &MasterPassiveSkill::List::passive_skill_id, id);
}

// The rank is matched against `sin_rank_id`, not against an id of the battle type.
Shared<MasterBattleType::List> MasterTables::GetBattleType(int rank) const {
  return FindRow(master_battle_type.list, &MasterBattleType::List::sin_rank_id, rank);
}

// What callers know as the part ID is the row's plain `id`.
Shared<MasterBattleStage::List> MasterTables::GetBattleStage(int partID) const {
  return FindRow(master_battle_stage.list, &MasterBattleStage::List::id, partID);
}

Shared<MasterMusic::List> MasterTables::GetMusic(int musicId) const {
  return FindRow(master_music.list, &MasterMusic::List::music_id, musicId);
}

Shared<MasterMusicScore::List> MasterTables::GetMusicScore(int scoreId) const {
  return FindRow(master_music_score.list, &MasterMusicScore::List::music_score_id, scoreId);
}

Shared<MasterItem::List> MasterTables::GetItem(int itemId) const {
  return FindRow(master_item.list, &MasterItem::List::item_id, itemId);
}

// Goes through AllRows, so a reply without this table gives null. GetReactionItems and
// GetCollections do the same.
Array<Shared<MasterItem::List>> MasterTables::GetItems(ItemType itemType) const {
  return AllRows(master_item.list, &MasterItem::List::item_type, itemType);
}

Shared<MasterReactionItem::List> MasterTables::GetReactionItem(int id) const {
  return FindRow(master_reaction_item.list, &MasterReactionItem::List::item_id, id);
}

Array<Shared<MasterReactionItem::List>> MasterTables::GetReactionItems(
    ReactionItemType type) const {
  return AllRows(master_reaction_item.list, &MasterReactionItem::List::type, type);
}

// Gacha items have a table of their own, so GetItem does not find these rows and this does not
// find those.
Shared<MasterGachaItem::List> MasterTables::GetGachaItem(int itemId) const {
  return FindRow(master_gacha_item.list, &MasterGachaItem::List::item_id, itemId);
}

// The key is the event and not the item: if an event has several rows, this reaches only the
// first.
Shared<MasterEventItem::List> MasterTables::GetMasterEventItem(int eventId) const {
  return FindRow(master_event_item.list, &MasterEventItem::List::event_id, eventId);
}

Shared<MasterCollection::List> MasterTables::GetCollection(int collectionId) const {
  return FindRow(master_collection.list, &MasterCollection::List::collection_id, collectionId);
}

Array<Shared<MasterCollection::List>> MasterTables::GetCollections(
    CollectionType collectionType) const {
  return AllRows(master_collection.list, &MasterCollection::List::collection_type, collectionType);
}

// This and the next four lookups take a collection id, as GetCollection does, and find the row for
// it in the table of one kind. An id that belongs to another kind simply gives null.
Shared<MasterCostume::List> MasterTables::GetMasterCostume(int collectionId) const {
  return FindRow(master_costume.list, &MasterCostume::List::collection_id, collectionId);
}

Shared<MasterIcon::List> MasterTables::GetMasterIcon(int collectionId) const {
  return FindRow(master_icon.list, &MasterIcon::List::collection_id, collectionId);
}

Shared<MasterFrame::List> MasterTables::GetFrame(int collectionId) const {
  return FindRow(master_frame.list, &MasterFrame::List::collection_id, collectionId);
}

Shared<MasterHomeImage::List> MasterTables::GetMasterHomeImage(int collectionId) const {
  return FindRow(master_home_image.list, &MasterHomeImage::List::collection_id, collectionId);
}

Shared<MasterStill::List> MasterTables::GetMasterStill(int collectionId) const {
  return FindRow(master_still.list, &MasterStill::List::collection_id, collectionId);
}

Shared<MasterQuest::List> MasterTables::GetQuest(int questId) const {
  return FindRow(master_quest.list, &MasterQuest::List::quest_id, questId);
}

Shared<MasterScenario::List> MasterTables::GetScenario(int scenarioId) const {
  return FindRow(master_scenario.list, &MasterScenario::List::scenario_id, scenarioId);
}

// Finds by text what GetScenario finds by number. GetSnsRoomByScenarioCode uses this as its first
// step.
Shared<MasterScenario::List> MasterTables::GetScenarioByScenarioCode(
    const std::string& scenarioCode) const {
  return FindRow(master_scenario.list, &MasterScenario::List::scenario_code, scenarioCode);
}

Shared<MasterChat::List> MasterTables::GetChat(int collectionId) const {
  return FindRow(master_chat.list, &MasterChat::List::collection_id, collectionId);
}

// Gives the first chat in table order if several belong to the same scenario, and
// GetSnsRoomByScenarioCode then takes the room from that chat.
Shared<MasterChat::List> MasterTables::GetChatByScenarioId(int scenarioId) const {
  return FindRow(master_chat.list, &MasterChat::List::scenario_id, scenarioId);
}

Shared<MasterSnsRoom::List> MasterTables::GetSnsRoom(int roomId) const {
  return FindRow(master_sns_room.list, &MasterSnsRoom::List::room_id, roomId);
}

Shared<MasterPhone::List> MasterTables::GetPhoneByCollectionId(int collectionId) const {
  return FindRow(master_phone.list, &MasterPhone::List::collection_id, collectionId);
}

Shared<MasterPhone::List> MasterTables::GetPhoneByScenarioId(int scenarioId) const {
  return FindRow(master_phone.list, &MasterPhone::List::scenario_id, scenarioId);
}

// The row stores its type as an int, hence the cast. Where several tutorials have the same type,
// the first in the table is the one found.
Shared<MasterTutorials::List> MasterTables::GetTutorialsByTutorialType(
    TutorialType tutorialType) const {
  return FindRow(master_tutorials.list, &MasterTutorials::List::type,
                 static_cast<int>(tutorialType));
}

Shared<MasterShop::List> MasterTables::GetShopMaster(int shopId) const {
  return FindRow(master_shop.list, &MasterShop::List::shop_id, shopId);
}

Array<Shared<MasterShop::List>> MasterTables::GetShopMasterByShopType(ShopType shopType) const {
  return master_shop.GetByShopType(shopType);
}

// Lineups sit inside shops, so this searches shop by shop until one has the id. The result is the
// lineup row and not the shop around it.
Shared<MasterShop::List::Lineup> MasterTables::GetLineupMaster(int lineupId) const {
  return FindInRows(master_shop.list, [&](const MasterShop::List& shop) {
    return FindRow(shop.lineup, &MasterShop::List::Lineup::lineup_id, lineupId);
  });
}

// The row spells its key `bannar_id`, unlike the parameter.
Shared<MasterBanner::List> MasterTables::GetBanner(int bannerId) const {
  return FindRow(master_banner.list, &MasterBanner::List::bannar_id, bannerId);
}

Shared<MasterSale::List> MasterTables::GetMasterSale(int saleId) const {
  return FindRow(master_sale.list, &MasterSale::List::sale_id, saleId);
}

Shared<MasterGacha::List> MasterTables::GetGacha(int gachaId) const {
  return FindRow(master_gacha.list, &MasterGacha::List::gacha_id, gachaId);
}

// Works like GetLineupMaster: modes are nested in gachas, and the first gacha that has the id
// supplies the row.
Shared<MasterGacha::List::Mode> MasterTables::GetGachaMode(int modeId) const {
  return FindInRows(master_gacha.list, [&](const MasterGacha::List& gacha) {
    return FindRow(gacha.mode, &MasterGacha::List::Mode::mode_id, modeId);
  });
}

Shared<MasterBoxGacha::List> MasterTables::GetBoxGacha(int boxGachaId) const {
  return master_box_gacha.GetBoxGacha(boxGachaId);
}

Shared<MasterEvent::List> MasterTables::GetMasterEvent(int eventId) const {
  return FindRow(master_event.list, &MasterEvent::List::id, eventId);
}

// The same lookup under a second name, so a change to GetMasterEvent changes both.
Shared<MasterEvent::List> MasterTables::GetMasterEventFromId(int id) const {
  return GetMasterEvent(id);
}

// Searches the missions inside each tab and gives the mission. GetMissionTabByMissionId makes the
// same comparison but gives the tab that contains it.
Shared<MasterMission::Tab::Mission> MasterTables::GetMission(int missionId) const {
  return FindInRows(master_mission.tab, [&](const MasterMission::Tab& tab) {
    return FindRow(tab.mission, &MasterMission::Tab::Mission::mission_id, missionId);
  });
}

Shared<MasterMission::Tab> MasterTables::GetMissionTab(int missionTabId) const {
  return FindRow(master_mission.tab, &MasterMission::Tab::id, missionTabId);
}

Shared<MasterMission::Tab> MasterTables::GetMissionTabByMissionId(int missionId) const {
  return FindRow(master_mission.tab, [&](const MasterMission::Tab& tab) {
    // HasRow only answers whether the mission is there, which leaves the tab as the row that
    // FindRow gives.
    return HasRow(tab.mission, &MasterMission::Tab::Mission::mission_id, missionId);
  });
}

Shared<MasterLocation::List> MasterTables::GetLocation(const std::string& locationCode) const {
  return FindRow(master_location.list, &MasterLocation::List::location_code, locationCode);
}

Shared<MasterOrder::List> MasterTables::GetOrder(int orderId) const {
  return FindRow(master_order.list, &MasterOrder::List::order_id, orderId);
}

Shared<MasterJob::List> MasterTables::GetMasterJob(int id) const {
  return FindRow(master_job.list, &MasterJob::List::job_id, id);
}

// Hands out the table's array unfiltered, which is null if the reply had no jobs.
Array<Shared<MasterJob::List>> MasterTables::GetMasterJobs() const { return master_job.list; }

// Columns are a second array in the job table, searched apart from the jobs themselves.
Shared<MasterJob::Columns> MasterTables::GetJobColumn(int no) const {
  return FindRow(master_job.columns, &MasterJob::Columns::no, no);
}

Array<Shared<MasterJob::Columns>> MasterTables::GetJobColumns() const { return master_job.columns; }

Shared<MasterMovie::List> MasterTables::GetMovie(int movieId) const {
  return master_movie.GetById(movieId);
}

// Searches by the video's own id; GetMasterFlickreelByTag goes by the tags nested in it.
Shared<MasterFlickreel::List> MasterTables::GetMasterFlickreel(int flickreelId) const {
  return FindRow(master_flickreel.list, &MasterFlickreel::List::flickreel_id, flickreelId);
}

}  // namespace TAVRO::Network::Response
