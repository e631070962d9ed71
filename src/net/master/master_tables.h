/*
 * Gathers the tables of the master data into one struct and declares the lookups over them. Once
 * the tables are filled, Cache passes three of them to stores of their own, and the const lookups
 * read whatever the struct holds when they are called. Single-row lookups can give null, so
 * callers test the result before they read it. Rows refer to each other by plain int ids or text
 * codes, and it is up to the caller to pass the right kind of id to each lookup.
 */
#pragma once

#include "net/enums/home.h"
#include "net/master/master_battle.h"
#include "net/master/master_box_gacha.h"
#include "net/master/master_card.h"
#include "net/master/master_card_story.h"
#include "net/master/master_character.h"
#include "net/master/master_chat.h"
#include "net/master/master_collection.h"
#include "net/master/master_event.h"
#include "net/master/master_flickreel.h"
#include "net/master/master_gacha.h"
#include "net/master/master_home.h"
#include "net/master/master_item.h"
#include "net/master/master_job.h"
#include "net/master/master_level.h"
#include "net/master/master_mission.h"
#include "net/master/master_movie.h"
#include "net/master/master_quest.h"
#include "net/master/master_room_date.h"
#include "net/master/master_sale.h"
#include "net/master/master_scenario.h"
#include "net/master/master_shop.h"
#include "net/master/master_skill.h"
#include "net/master/master_suggestion.h"
#include "net/master/master_tutorials.h"
#include "net/master/master_week_quest.h"

namespace TAVRO::Network::Response {

/// The game's fixed data, which travels as one reply. Readers share the rows and never edit them.
///
/// A lookup walks its table and gives the first row that matches, or null. One that gives an array
/// gives every match in table order, and a null array when the reply had no such table.
struct MasterTables {
  // Neither active skills nor their texts have a lookup below, so a reader walks these two lists
  // directly.
  MasterActiveSkill master_active_skill;
  MasterActiveSkillText master_active_skill_text;
  MasterBanner master_banner;
  MasterBattleStage master_battle_stage;
  MasterCardLv master_card_lv;
  MasterCardStory master_card_story;
  MasterCharaCard master_chara_card;
  // Does its own searching; the two character lookups below only forward to it.
  MasterCharacter master_character;
  MasterChat master_chat;
  MasterCollection master_collection;
  // GetMasterStill does not look here but in `master_still`.
  MasterMovieStill master_movie_still;
  MasterCostume master_costume;
  MasterDebitCard master_debit_card;
  MasterFragment master_fragment;
  MasterGacha master_gacha;
  MasterHomeBgm master_home_bgm;
  MasterHomeImage master_home_image;
  // GetItem and GetItems search this table alone. Reaction, gacha and event items have tables and
  // lookups of their own.
  MasterItem master_item;
  MasterLl master_ll;
  MasterMemoryCard master_memory_card;
  MasterPassiveSkill master_passive_skill;
  MasterPhone master_phone;
  // Read in two ways: GetMasterPlayerLvFromLv picks out one level, and GetNeedExpPlayerLvFromLv
  // adds up many.
  MasterPlayerLv master_player_lv;
  MasterQuest master_quest;
  MasterReactionItem master_reaction_item;
  // `scenario_id` ties these rows to chats and phone calls, and a chat's `room_id` leads on to
  // `master_sns_room`.
  MasterScenario master_scenario;
  MasterSnsRoom master_sns_room;
  // Has no lookup in this struct. After Cache, suggestions are found through
  // MasterSuggestionDataManager.
  MasterSuggestion master_suggestion;
  MasterSupportItem master_support_item;
  MasterVoice master_voice;
  // Shops contain their lineups as nested rows, so a lineup id can only be found by looking inside
  // each shop.
  MasterShop master_shop;
  MasterTutorials master_tutorials;
  // The rows are tabs, and the missions are nested inside them.
  MasterMission master_mission;
  MasterEvent master_event;
  // Carries two arrays, the jobs in `list` and the columns in `columns`, each with its own lookups
  // below.
  MasterJob master_job;
  MasterSale master_sale;
  MasterEventItem master_event_item;
  MasterIcon master_icon;
  MasterBattleType master_battle_type;
  MasterAge master_age;
  MasterCoin master_coin;
  MasterMovie master_movie;
  MasterStill master_still;
  MasterGachaItem master_gacha_item;
  MasterBoxGacha master_box_gacha;
  MasterFrame master_frame;
  // Its MaxPageNo is defined in master_tables.cpp, beside the lookups of this struct.
  MasterHomeIcon master_home_icon;
  MasterLocation master_location;
  MasterOrder master_order;
  // Weekly quests have no lookup below, while the locations and orders that go with them do.
  MasterWeekQuest master_week_quest;
  MasterMusic master_music;
  MasterMusicScore master_music_score;
  MasterRoomDate master_room_date;
  MasterRoomDateItem master_room_date_item;
  MasterRoomDateLocation master_room_date_location;
  MasterRoomDateFootMark master_room_date_foot_mark;
  // GetMasterFlickreelByTag reads the tags nested in these rows and does not consult
  // `master_flickreel_tag`.
  MasterFlickreel master_flickreel;
  MasterFlickreelTag master_flickreel_tag;
  MasterFlickreelAccount master_flickreel_account;
  MasterFlickreelComment master_flickreel_comment;
  MasterFlickreelEffect master_flickreel_effect;
  // Names every table above in the order of declaration. A new table needs its entry here as well
  // as its member, or FIELDS does not know of it.
  FIELDS(MasterTables, master_active_skill, master_active_skill_text, master_banner,
         master_battle_stage, master_card_lv, master_card_story, master_chara_card,
         master_character, master_chat, master_collection, master_movie_still, master_costume,
         master_debit_card, master_fragment, master_gacha, master_home_bgm, master_home_image,
         master_item, master_ll, master_memory_card, master_passive_skill, master_phone,
         master_player_lv, master_quest, master_reaction_item, master_scenario, master_sns_room,
         master_suggestion, master_support_item, master_voice, master_shop, master_tutorials,
         master_mission, master_event, master_job, master_sale, master_event_item, master_icon,
         master_battle_type, master_age, master_coin, master_movie, master_still, master_gacha_item,
         master_box_gacha, master_frame, master_home_icon, master_location, master_order,
         master_week_quest, master_music, master_music_score, master_room_date,
         master_room_date_item, master_room_date_location, master_room_date_foot_mark,
         master_flickreel, master_flickreel_tag, master_flickreel_account, master_flickreel_comment,
         master_flickreel_effect)

  /// Feeds the quest, suggestion and battle-stage indexes. No other table has a store.
  void Cache();

  // Characters and levels.
  Shared<MasterCharacter::List> GetCharacterFromNo(int charaNo) const;
  // The character's id and its number are separate keys. Both are plain ints, so the compiler does
  // not notice when one is passed for the other.
  Shared<MasterCharacter::List> GetCharacterFromId(int charaId) const;
  // Null for a level that has no row of its own; it does not fall back to the nearest level.
  Shared<MasterPlayerLv::List> GetMasterPlayerLvFromLv(int level) const;
  Shared<MasterCardLv::List> GetMasterCardLvFromLv(int level) const;
  /// The experience that the levels up to and including `level` need in all.
  int GetNeedExpPlayerLvFromLv(int level) const;

  // Cards and battles.
  Shared<MasterCharaCard::List> GetCharaCard(int cardId) const;
  Shared<MasterMemoryCard::List> GetMemoryCard(int cardId) const;
  Shared<MasterCardStory::List> GetCardStory(int cardId) const;
  // Takes no level. To reach a certain level of a skill, walk `master_passive_skill.list` and
  // compare both `passive_skill_id` and `level`.
  Shared<MasterPassiveSkill::List> GetPassiveSkill(int id) const;
  Shared<MasterBattleType::List> GetBattleType(int rank) const;
  // Reads the table in this struct, whether or not Cache has run.
  Shared<MasterBattleStage::List> GetBattleStage(int partID) const;
  Shared<MasterMusic::List> GetMusic(int musicId) const;
  Shared<MasterMusicScore::List> GetMusicScore(int scoreId) const;

  // Items.
  Shared<MasterItem::List> GetItem(int itemId) const;
  // Can be null, unlike the result of GetTradeLineupsByItemType.
  Array<Shared<MasterItem::List>> GetItems(ItemType itemType) const;
  Shared<MasterReactionItem::List> GetReactionItem(int id) const;
  Array<Shared<MasterReactionItem::List>> GetReactionItems(ReactionItemType type) const;
  Shared<MasterGachaItem::List> GetGachaItem(int itemId) const;
  // Expects an event id, although its name speaks of an item.
  Shared<MasterEventItem::List> GetMasterEventItem(int eventId) const;

  // Collections.
  Shared<MasterCollection::List> GetCollection(int collectionId) const;
  Array<Shared<MasterCollection::List>> GetCollections(CollectionType collectionType) const;
  Shared<MasterCostume::List> GetMasterCostume(int collectionId) const;
  Shared<MasterIcon::List> GetMasterIcon(int collectionId) const;
  Shared<MasterFrame::List> GetFrame(int collectionId) const;
  Shared<MasterHomeImage::List> GetMasterHomeImage(int collectionId) const;
  Shared<MasterStill::List> GetMasterStill(int collectionId) const;

  // Stories, chats and calls.
  Shared<MasterQuest::List> GetQuest(int questId) const;
  Shared<MasterScenario::List> GetScenario(int scenarioId) const;
  Shared<MasterScenario::List> GetScenarioByScenarioCode(const std::string& scenarioCode) const;
  // Expects the chat's collection id. With a scenario id in hand, use GetChatByScenarioId.
  Shared<MasterChat::List> GetChat(int collectionId) const;
  Shared<MasterChat::List> GetChatByScenarioId(int scenarioId) const;
  Shared<MasterSnsRoom::List> GetSnsRoom(int roomId) const;
  // Null if the scenario, its chat or the chat's room is absent, and the result does not tell
  // which of them it was.
  Shared<MasterSnsRoom::List> GetSnsRoomByScenarioCode(const std::string& scenarioCode) const;
  // Calls have the same two keys as chats, so the id in hand decides between this lookup and the
  // next.
  Shared<MasterPhone::List> GetPhoneByCollectionId(int collectionId) const;
  Shared<MasterPhone::List> GetPhoneByScenarioId(int scenarioId) const;
  Shared<MasterTutorials::List> GetTutorialsByTutorialType(TutorialType tutorialType) const;

  // Shops and gachas.
  Shared<MasterShop::List> GetShopMaster(int shopId) const;
  Array<Shared<MasterShop::List>> GetShopMasterByShopType(ShopType shopType) const;
  // Needs no shop id, since it searches the lineups of all shops, whatever their type.
  Shared<MasterShop::List::Lineup> GetLineupMaster(int lineupId) const;
  /// The item shops' lineups that give an item of that type, sets among them with `isSet`; never
  /// null.
  Array<Shared<MasterShop::List::Lineup>> GetTradeLineupsByItemType(ItemType itemType,
                                                                    bool isSet) const;
  Shared<MasterBanner::List> GetBanner(int bannerId) const;
  Shared<MasterSale::List> GetMasterSale(int saleId) const;
  Shared<MasterGacha::List> GetGacha(int gachaId) const;
  // Needs no gacha id, as the modes of all gachas are searched.
  Shared<MasterGacha::List::Mode> GetGachaMode(int modeId) const;
  // Forwards to MasterBoxGacha, which does the search.
  Shared<MasterBoxGacha::List> GetBoxGacha(int boxGachaId) const;

  // Events, missions and weekly quests.
  Shared<MasterEvent::List> GetMasterEvent(int eventId) const;
  Shared<MasterEvent::List> GetMasterEventFromId(int id) const;
  Shared<MasterMission::Tab::Mission> GetMission(int missionId) const;
  Shared<MasterMission::Tab> GetMissionTab(int missionTabId) const;
  // Expects the id of a mission inside the tab, where GetMissionTab expects the id of the tab
  // itself.
  Shared<MasterMission::Tab> GetMissionTabByMissionId(int missionId) const;
  // Expects the text code. A weekly quest row carries a `location_id` instead, which this lookup
  // does not accept.
  Shared<MasterLocation::List> GetLocation(const std::string& locationCode) const;
  Shared<MasterOrder::List> GetOrder(int orderId) const;

  // Jobs and videos.
  Shared<MasterJob::List> GetMasterJob(int id) const;
  // The jobs in table order with nothing left out, so null rows, if the table has them, are still
  // there.
  Array<Shared<MasterJob::List>> GetMasterJobs() const;
  Shared<MasterJob::Columns> GetJobColumn(int no) const;
  Array<Shared<MasterJob::Columns>> GetJobColumns() const;
  Shared<MasterMovie::List> GetMovie(int movieId) const;
  Shared<MasterFlickreel::List> GetMasterFlickreel(int flickreelId) const;
  // Null when the reply had no video table; a tag that no video carries selects nothing.
  Array<Shared<MasterFlickreel::List>> GetMasterFlickreelByTag(int tagId) const;
};

}  // namespace TAVRO::Network::Response
