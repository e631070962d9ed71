/*
 * Checks what the game works out from server replies: periods, settings, addresses, counts, card
 * and gacha progress. Most tests parse a small reply and question the record. Where the answer
 * also needs the game's tables, SetMaster provides them, and where it depends on the time, the
 * fixture's clock does. Records with Cache() or OnFinish are checked by what they leave elsewhere,
 * such as in the save, ServerConfig or the analytics log.
 */
#include "content/images/general_image_manager.h"
#include "data/save/save_data.h"
#include "data/service/ad_data_manager.h"
#include "net/api/gacha.h"
#include "net/api/present.h"
#include "net/records/account.h"
#include "net/records/appeal_card.h"
#include "net/records/box_gacha.h"
#include "net/records/card_story.h"
#include "net/records/character.h"
#include "net/records/chat.h"
#include "net/records/event.h"
#include "net/records/gacha.h"
#include "net/records/item.h"
#include "net/records/notice.h"
#include "net/records/present.h"
#include "net/records/quest.h"
#include "net/records/shop.h"
#include "net/records/system.h"
#include "net/records/target_access.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"
#include "platform/analytics/log_file.h"
#include "tests/data/store_test.h"

namespace TAVRO::Network::Response {
namespace {

using RecordTest = Data::StoreTest;

TEST_F(RecordTest, PeriodsIncludeTheirStartAndDifferAtTheirEnd) {
  const std::string open, start = At("10:00"), end = At("11:00");
  // 20:00 at +09:00 is 11:00 UTC, the same instant as `end`. The checks on `last` therefore hit
  // the bound exactly, and formatting it must give back the text of `end`.
  const DateTime first = ParseServerDate(start),
                 last = ParseServerDate("2030-03-10 20:00:00 +09:00");
  EXPECT_TRUE((Period{start, end}.Contains(first)));
  // Contains leaves the end out and ContainsInclusive takes it in, so two periods that meet at
  // 11:00 do not overlap under the first.
  EXPECT_FALSE((Period{start, end}.Contains(last)));
  EXPECT_TRUE((Period{start, end}.ContainsInclusive(last)));
  // 10:00 lies before this period's start at 11:00. The empty end removes only the upper bound.
  EXPECT_FALSE((Period{end, open}.ContainsInclusive(first)));
  EXPECT_TRUE((Period{open, open}.Contains(first)));
  EXPECT_EQ(FormatServerDate(last), end);
}

TEST_F(RecordTest, TheServersSettingsAreSavedAndChooseThePictures) {
  UserConfig config;
  config.Set(ConfigTypeId::Language, 1);
  // Setting the same type again changes its row instead of adding one, so three calls leave two
  // rows and the language is 4.
  config.Set(ConfigTypeId::Language, 4);
  config.Set(ConfigTypeId::PushFlag, 0);
  EXPECT_EQ(config.list.size(), 2);
  config.Cache();
  // The restart shows that the values come from the save and not from memory.
  Relaunch();
  EXPECT_FALSE(Data::SaveData::Instance().userData.IsNotificationNews());
  // The language in the file name is the one saved above, so the picture follows the server's
  // setting.
  EXPECT_EQ(Popup::List{.code = "sale01"}.PopupImagePath(), "Popup/Banner_Modal_sale01_Korean_1");
}

TEST_F(RecordTest, TheServersAddressesReplaceOnlyThoseItNamesAndTheLastOfEachWins) {
  // This address is set beforehand and must survive, as the list below has an ApiAsset entry but
  // none that replaces it.
  ServerConfig::SetAssetUrl("https://content.example/");
  Url urls;
  // Api comes twice, and the later entry wins. It is given without a closing slash, which is added
  // when it is taken over, so that paths can be appended to it.
  for (const auto& [id, url] : std::initializer_list<std::pair<UrlId, std::string>>{
           {UrlId::Api, "https://first.example/api/"},
           {UrlId::Stream, "https://stream.example/"},
           {UrlId::ApiAsset, "https://api-asset.example/"},
           {UrlId::CdnApi, "https://cdn.example/"},
           {UrlId::Api, "https://second.example/api"}}) {
    urls.list.Add(MakeShared<Url::List>({.id = ToInt(id), .url = url}));
  }
  urls.Cache();
  EXPECT_EQ(ServerConfig::ApiUrl(), "https://second.example/api/");
  EXPECT_EQ(ServerConfig::AssetUrl(), "https://content.example/");
  EXPECT_EQ(ServerConfig::CdnApiUrl(), "https://cdn.example/");

  Cdn cdn;
  cdn.cdn_version = "0000000009";
  cdn.Cache();
  // A reply without a version leaves the one set before in place.
  Cdn{}.Cache();
  EXPECT_EQ(ServerConfig::Version(), "0000000009");
  EXPECT_EQ(GeneralImageManager::Version(), "0000000009");
}

TEST_F(RecordTest, EachCardDrawnOrClaimedIsReportedOnceAndAFailureReportsNothing) {
  // Analytics has to be started before the draws finish, as the reports are read back from its
  // log.
  Run(Util::Ad::Event::Manager::Init());
  SetMaster("{'master_chara_card':{'list':[{'card_id':1,'rarity':3}, {'card_id':2,'rarity':4}]}}");
  // Counts "Get_Card" over the whole log, so the numbers below are running totals. Moving `at` on
  // by one keeps the search from finding the same place again, and a log that does not exist yet
  // counts as 0.
  const auto reportedCards = [] {
    const auto sent = ReadFile(Util::LogFile::PathOf("analytics.log")).value_or("");
    int count = 0;
    for (size_t at = 0; (at = sent.find("Get_Card", at)) != std::string::npos; ++at) ++count;
    return count;
  };
  const auto draw = New<Api::GachaBuy>();
  *draw->response_data = Parse<Api::GachaBuy::ResponseData>(R"({'gacha_result':{
      'lot':[{'card_result':{'card_id':1}}, {'item_id':5}, {'card_result':{'card_id':0}},
             {'card_result':{'card_id':2}}],
      'count_reward':[{'card_result':{'card_id':1}}, {'item_id':5}]}})");
  // The reply is already filled in here, so it is the status alone that keeps the cards from being
  // reported.
  draw->OnFinish(Status::ApiError, 0);
  EXPECT_EQ(reportedCards(), 0);
  draw->OnFinish(Status::Success, 0);
  // Two cards from the lot and one from the count reward make 3. The plain items and the result
  // with card_id 0 are not cards.
  EXPECT_EQ(reportedCards(), 3);

  const auto claim = New<Api::InfoReceiveLoginBonusList>();
  *claim->response_data = Parse<Api::InfoReceiveLoginBonusList::ResponseData>(
      "{'login_bonus_result':{'list':[{'item_id':5}, {'card_result':{'card_id':2}}]}}");
  claim->OnFinish(Status::Success, 0);
  // The login bonus adds its one card to the 3 already in the log.
  EXPECT_EQ(reportedCards(), 4);
}

TEST_F(RecordTest, ItemTotalsDoNotWrap) {
  // INT_MAX + 1 does not fit in an int, so the sum stops at INT_MAX instead of turning negative.
  EXPECT_EQ((Item::List{.paid_count = INT_MAX, .free_count = 1}.TotalCount()), INT_MAX);
}

// A count that a reply leaves out reads as 0, and one below zero is taken as it came: neither
// makes the reply unfit to take in.
TEST_F(RecordTest, CountsLeftOutReadAsNoneAndNegativeOnesAsTheyCame) {
  EXPECT_EQ(Parse<Shop>("{'list':[{'lineup':[{'id':2}]}]}").list[0]->lineup[0]->buy_count, 0);
  EXPECT_EQ(Parse<Shop>("{'pay_sum':-1,'list':[]}").pay_sum, -1);
  EXPECT_EQ(Parse<Gacha>("{'list':[{'type_gacha':[{'mode':[{'id':1}]}]}]}")
                .list[0]
                ->type_gacha[0]
                ->mode[0]
                ->count,
            0);
  EXPECT_EQ(Parse<BoxGacha>("{'list':[{'box':[{'reward':[{'reward_id':1}]}]}]}")
                .list[0]
                ->box[0]
                ->reward[0]
                ->get_count,
            0);
  EXPECT_EQ(Parse<BoxGacha>("{'list':[]}").point, 0);
  EXPECT_EQ(Parse<PartResult>("{'part':{'id':1,'play_count':3}}").part->add_play_count, 0);
  EXPECT_EQ(Parse<Fragment>("{'list':[{'item_id':71}]}").list[0]->have_num, 0);
  EXPECT_EQ(Parse<EventBirthDay>("{'id':6,'gacha_max':1}").gacha_count, 0);
  EXPECT_EQ(Parse<Character>("{'list':[{'id':1,'ll':1}]}").list[0]->lp, 0);
  // Item 6 has no free_count, so its total is 2 + 0. Item 10's negative count does not cost it its
  // row.
  const auto items = Parse<Item>("{'list':[{'id':6,'paid_count':2},{'id':10,'paid_count':-1}]}");
  EXPECT_EQ(items.list[0]->TotalCount(), 2);
  EXPECT_EQ(items.list.size(), 2) << "every row is kept";
}

TEST_F(RecordTest, FourObtainedStoriesCompleteACardAndAnAppealCountsTheCardsInTheirPeriod) {
  // Builds a card with one story for each character of `got`: the position becomes the id and the
  // digit is_get. "101" gives stories 0, 1 and 2 with the middle one missing. The doubled braces
  // are fmt's way of writing a single one.
  const auto stories = [](const char* got) {
    std::string rows;
    for (const char* at = got; *at; ++at) {
      rows += fmt::format("{}{{'id':{},'is_get':{}}}", rows.empty() ? "" : ",", at - got, *at);
    }
    return Parse<CardStory>(fmt::format("{{'list':[{{'card_id':1,'story':[{}]}}]}}", rows));
  };
  EXPECT_FALSE(stories("111").list[0]->IsComplete()) << "three are never a full set";
  EXPECT_TRUE(stories("1111").list[0]->IsComplete());
  // Four stories are obtained here too, but the fourth in the list is missing, so counting the
  // obtained ones is not enough.
  EXPECT_FALSE(stories("11101").list[0]->IsComplete());
  EXPECT_FALSE(Parse<CardStory>("{'list':[{'card_id':1}]}").list[0]->IsComplete());

  // The clock stands at 12:00.
  const auto appeal = Parse<AppealCard>(R"({'list':[{'id':1},{'id':2,'close':@12:00},
    {'id':3,'release':@12:30},{'id':4,'release':@11:00,'close':@12:01}]})");
  // Card 2 closes at 12:00 sharp and is already out, and card 3 opens only at 12:30. A card
  // without dates always counts.
  EXPECT_EQ(appeal.CardCount(), 2) << "the first and the last";
  EXPECT_EQ(AppealCard{}.CardCount(), 0);
}

TEST_F(RecordTest, ATimelineWalksItsChatsInOrderAndStopsAtTheLast) {
  auto room = Parse<Chat::TimelineList>(R"({'current_collection_id':10,'chat':[
      {'id':30,'sort_no':3}, {'id':10,'sort_no':1}, {'id':20,'sort_no':2}]})");
  // The chats arrive as 30, 10, 20 and are walked by sort_no. The current chat still counts as
  // unread, so the numbers go 3, 2, 1.
  for (int id : {10, 20, 30}) {
    EXPECT_EQ(room.GetCurrent()->id, id);
    EXPECT_EQ(room.GetUnreadNum(), 4 - id / 10);
    room.NextChat();
  }
  EXPECT_TRUE(room.IsAlreadyRead());
  EXPECT_EQ(room.GetUnreadNum(), 0);
  // Past the last chat there is no id to give, and -1 says so.
  EXPECT_EQ(room.GetLastChatId(), -1);
  EXPECT_EQ(room.GetPreviouslyChat()->id, 20);
  room.current_collection_id = 10;
  // The id alone does not decide the current chat: 10 gave chat 10 at the start, and after the
  // walk to the end it gives chat 20.
  EXPECT_EQ(room.GetCurrent()->id, 20);
}

TEST_F(RecordTest, ARepeatingFreeDrawComesBackWhileDrawsRemain) {
  SetMaster("{'master_gacha':{'list':[{'mode':[{'mode_id':1,'mode_type':2,'max_count':3}]}]}}");
  const auto gacha =
      Parse<Gacha::List::TypeGacha>("{'mode':[{'id':1,'count':29,'free_type':2,'end':@13:00}]}");
  // For this repeating draw `end` is when it comes back, not when it stops: at 12:00 it is not
  // free, and from 13:00 on it is.
  EXPECT_FALSE(gacha.IsFreeContains());
  SetClock("13:00");
  EXPECT_TRUE(gacha.IsFreeContains());
  // The row is shared, so its count can be changed through the const record. 29 still left a draw
  // and 30 does not, which fits a max_count of 3 at ten draws each.
  gacha.mode[0]->count = 30;
  EXPECT_FALSE(gacha.IsFreeContains());
}

TEST_F(RecordTest, ABoxGachaCountsFromTheCurrentBoxAndKeepsItsMasterUntilReset) {
  const auto gacha = Parse<BoxGacha>(R"({'list':[{'box_gacha_id':1,'box_id':2,'box':[
      {'box_id':1,'reward':[{'reward_id':1,'get_count':0}]},
      {'box_id':2,'reward':[{'reward_id':2,'get_count':4}, {'reward_id':9,'get_count':1}]},
      {'box_id':3,'reward':[{'reward_id':3,'get_count':0}]}]}]})");
  const auto row = gacha.GetData(1);
  // Without a master the remaining count is 0. This miss is not kept, as the same row finds its
  // master once it is set.
  EXPECT_EQ(row->GetAllRemainingCount(), 0);
  SetMaster(R"({'master_box_gacha':{'list':[{'box_gacha_id':1,'box':[
      {'box_id':1,'reward':[{'reward_id':1,'max_count':100}]},
      {'box_id':2,'reward':[{'reward_id':2,'max_count':10}]},
      {'box_id':3,'reward':[{'reward_id':3,'max_count':20}]}]}]}})");
  // Box 1 lies before the current box 2, so its 100 are left out. Box 2 has 10 - 4 = 6 left and
  // box 3 all 20. Reward 9 is not in the master and takes nothing off.
  EXPECT_EQ(row->GetAllRemainingCount(), 26);
  int drawn, held;
  row->GetBoxExecutionCount(2, drawn, held);
  // The drawn count does include reward 9, 4 + 1 = 5, while the 10 held come from the master.
  EXPECT_EQ(std::pair(drawn, held), std::pair(5, 10));
  SetMaster("{}");
  // The master found earlier is still held although the tables are now empty. After new tables are
  // set, only Reset() makes the row look again.
  EXPECT_TRUE(row->Master());
  gacha.Reset();
  EXPECT_FALSE(row->Master());
}

TEST_F(RecordTest, ALineupIsASetOnlyWithDifferentGoods) {
  SetMaster(
      R"({'master_item':{'list':[{'item_id':1,'item_type':1}, {'item_id':2,'item_type':1}, {'item_id':3,'item_type':2}]},
      'master_shop':{'list':[{'lineup':[{'lineup_id':7,'reward_collection':[{}]}]}]}})");
  // Items 1 and 2 share an item_type and so are no set, while 1 and 3 differ. Items 501 and 502
  // are not in the master and are told apart by id. Lineup 7 has a reward_collection in the
  // master, which makes even one item a set, but not an empty list.
  const struct {
    int lineupId;
    std::vector<int> items;
    bool isSet;
  } cases[] = {{1, {1, 2}, false},    {1, {1, 3}, true},   {1, {501, 501}, false},
               {1, {501, 502}, true}, {1, {501, 1}, true}, {1, {501}, false},
               {7, {501}, true},      {7, {}, false}};
  for (const auto& [lineupId, items, isSet] : cases) {
    Shop::List::Lineup lineup{.id = lineupId};
    for (int id : items) lineup.reward_item.Add(MakeShared<ShopRewardItem>({.item_id = id}));
    EXPECT_EQ(lineup.IsSet(), isSet) << ToJson(lineup);
  }
}

TEST_F(RecordTest, ACollectionIsReachedDirectlyOrThroughItsCardsFragments) {
  SetMaster(
      R"({'master_chara_card':{'list':[{'card_id':8}]}, 'master_fragment':{'list':[{'item_id':80,'card_id':8}]},
      'master_collection':{'list':[{'collection_id':1}, {'collection_id':2,'card_id':8,'card_type':1}]}})");
  const auto fragments = Parse<TargetAccess>(
      "{'target':[{'target_type':2,'id':80,'access':[{}]}, {'target_type':3,'id':1,'access':[]}]}");
  // Collection 1 is named directly, but its access list is empty, which counts as no access.
  EXPECT_FALSE(fragments.Exist(1));
  // Nothing names collection 2 itself. It is reached from fragment 80, which belongs to card 8,
  // the card of collection 2.
  EXPECT_TRUE(fragments.Exist(2));
  const auto direct = Parse<TargetAccess>("{'target':[{'target_type':3,'id':1,'access':[{}]}]}");
  EXPECT_TRUE(direct.Exist(1));
  EXPECT_FALSE(direct.Exist(2));
}

}  // namespace
}  // namespace TAVRO::Network::Response
