/*
 * Checks how the stores behind events, shops, sales, presents, dress-up, videos, icons, pop-ups
 * and gachas answer once a server record is loaded. A test fills the master data with SetMaster
 * where a store needs it, hands a parsed record to the store's static Set or SetData, then asks
 * the store or an object it gave out. Stores are shared state, so a later Set can change what an
 * object taken earlier reports. Times written with @ are weighed against the fixture's clock,
 * which stands at 12:00 until SetClock moves it.
 */
#include <fmt/ranges.h>

#include "content/localize/localize_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/events/event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/home/popup_data_manager.h"
#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/post/present_result_manager.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "data/shop/sale_data_manager.h"
#include "data/shop/shop_data_manager.h"
#include "data/videos/movie_data_manager.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

TEST_F(StoreTest, AHuntOffersTheRewardsReached) {
  SetMaster(
      "{'master_event_item':{'list':[{'event_id':1,'item_id':8}]},'master_item':{'list':[{'item_id'"
      ":8,'title':'Key'}]}}");
  // The hunt's record has no point of its own: the 20 units of item 8, tied to event 1 in the
  // master data, reach the reward at 20 and miss the one at 30.
  ItemDataManager::Set(Parse<Response::Item>("{'list':[{'id':8,'paid_count':0,'free_count':20}]}"));
  EventDataManager::Set(
      Parse<Response::ReleaseEvent>(R"({'list':[{'id':1,'start':@12:00,'end':@13:00,
    'ranking':{'rank':5,'list':[{'no':0,'rank_bottom':9},{'no':1,'rank_top':1,'rank_bottom':5}]},
    'hunt':{'special_rate':150,'boost':{'boost_rate':120},'reward':[{'page_no':1,'page_reward':[
      {'hunt_event_reward_id':1,'need_point':20},
      {'hunt_event_reward_id':2,'need_point':30,'reward_item':[{'item_id':8,'count':4}]}]}]}}]})"));
  const auto event = EventDataManager::GetByEventID(1);
  EXPECT_EQ(event->EventStatus(), Network::EventStatus::Release);
  // The two bonuses add up and do not multiply: 1 + 0.5 + 0.2 is 1.7, while 1.5 times 1.2 would
  // give 1.8.
  EXPECT_FLOAT_EQ(event->AllHantRate(), 1.7f);
  // Rank 5 falls in the row from 1 to 5, both ends included. The row without a rank_top is passed
  // over, although 5 is also within its bottom of 9.
  EXPECT_EQ(event->GetNowRankNo(), 1);
  // Reward 2 is the next one. It has no name in the record and takes the title of its item 8 from
  // the master data.
  EXPECT_EQ(event->NowNextHantRewardData()->rewardName, "Key");
  EXPECT_EQ(event->AllCanGetHantRewardNum(), 1);

  // Taking reward 1 leaves nothing to claim, but reward 2 is still out of reach, so the event is
  // not complete.
  EventDataManager::SetHantItemIsGet(1, 1, 1, 1);
  EXPECT_EQ(event->AllCanGetHantRewardNum(), 0);
  EXPECT_FALSE(event->IsComplete());
  SetClock("13:00");
  // The end is exclusive: at exactly 13:00 the event is already closed.
  EXPECT_EQ(event->EventStatus(), Network::EventStatus::Close);

  // An empty date reads as the current time: the event has begun, and one without an end has
  // ended, whichever way the device's clock is off from the server's.
  for (const std::string& serverTime : {At("12:00"), std::string("2020-01-01 00:00:00 +00:00"),
                                        std::string("2040-01-01 00:00:00 +00:00")}) {
    App::GameTimer::SettingServerBaseTime(serverTime);
    // Each Set here replaces the row of event 1, and the pointer taken at the top of the test
    // reports the new dates without being fetched again.
    EventDataManager::Set(Parse<Response::ReleaseEvent>("{'list':[{'id':1,'start':'','end':''}]}"));
    EXPECT_EQ(event->EventStatus(), Network::EventStatus::Close) << serverTime;
    EventDataManager::Set(Parse<Response::ReleaseEvent>(
        "{'list':[{'id':1,'start':'','end':'2099-01-01 00:00:00 +00:00'}]}"));
    EXPECT_EQ(event->EventStatus(), Network::EventStatus::Release) << serverTime;
  }
}

TEST_F(StoreTest, OnlyOpenOrdinaryOffersLightTheShopBadge) {
  // The close argument goes into the record as it stands, so a caller passes an empty string with
  // its own quotes, or a bare @ time. The doubled braces are fmt's escape for single ones.
  const auto badge = [](int type, const std::string& close) {
    ShopDataManager::Set(
        Parse<Response::Shop>(fmt::format("{{'list':[{{'id':1,'shop_type':{},'lineup':[{{'id':2,'"
                                          "is_new':1,'is_display':1,'close':{}}}]}}]}}",
                                          type, close)));
    return ShopDataManager::IsExistNewLineup();
  };
  // An empty close means that the lineup never closes, unlike an event's empty end, which reads as
  // now.
  EXPECT_TRUE(badge(2, "''"));
  // Only the shop type differs from the case before, so the type alone keeps the badge dark.
  EXPECT_FALSE(badge(5, "''"));
  // A lineup that closes at the current minute is already closed.
  EXPECT_FALSE(badge(2, "@12:00"));
}

TEST_F(StoreTest, TheNextRecordEmptiesAHeldSale) {
  // The sale's type and lineup come from the master data, its closing time from the record. The
  // query below goes by lineup id 7, not by sale id.
  SetMaster("{'master_sale':{'list':[{'sale_id':1,'sale_type':1,'lineup':[{'lineup_id':7}]}]}}");
  SaleDataManager::Set(Parse<Response::Sale>("{'list':[{'sale_id':1,'close':@13:00}]}"));
  const auto held = SaleDataManager::Get(1);
  EXPECT_TRUE(SaleDataManager::ExistsTimeLimitSales(7));
  SaleDataManager::Set({});
  // The held pointer stays usable after its record is gone, but reports -1 for the type, even
  // though the master row still says 1.
  EXPECT_EQ(held->SaleType(), -1);
  EXPECT_FALSE(SaleDataManager::ExistsTimeLimitSales(7));
}

TEST_F(StoreTest, ThePostBoxListsWhatCanBeReceived) {
  // Item 71 leads to card 6 through the fragment table, and card 6 to collection 3, so a present
  // can count towards a collection without naming its card.
  SetMaster(
      R"({'master_item':{'list':[{'item_id':71,'item_type':12}]},'master_fragment':{'list':[{'item_id':71,'card_id':6}]},
    'master_collection':{'list':[{'collection_id':3,'card_id':6}]}})");
  PresentDataManager::Set(
      Parse<Response::Present>(R"({'list':[{'id':1,'reward_item':[{'item_id':71}],'limit_time':''},
    {'id':2,'card_id':6,'card_type':1,'limit_time':@12:00},{'id':3,'card_id':6,'card_type':3},
    {'id':4,'reward_item':[{'item_id':404}]},{'id':5,'card_id':6,'card_type':1},
    {'id':6,'card_id':6,'card_type':1,'limit_time':@12:01}]})"));
  // Present 2 expired at 12:00 and 5, without a limit, expires now. Present 3 is of another card
  // type, and item 404 of present 4 is not in the master data. Present 6 has a minute left.
  EXPECT_THAT(Each(PresentDataManager::GetsByUnGetPresent(), &PresentData::ID), ElementsAre(1, 6));
  // Only an empty limit is none: one left out reads as the current time, as the server keeps one.
  EXPECT_TRUE(PresentDataManager::GetByID(1)->IsInDefinitely());
  EXPECT_FALSE(PresentDataManager::GetByID(5)->IsInDefinitely());
  // The argument is a collection id. Presents 1 and 6 both lead to collection 3, so the answer
  // turns false only when both are received.
  EXPECT_TRUE(PresentDataManager::IsHavePresent(3));
  PresentDataManager::ReceivedPresents({1, 6});
  EXPECT_FALSE(PresentDataManager::IsHavePresent(3));

  InfoDataManager::Set(
      Parse<Response::Info>("{'list':[{'id':5,'sent_time':@10:00},{'id':1,'sent_time':@11:00},{'id'"
                            ":9,'sent_time':@10:00}]}"));
  // Newest first, and among equal times the higher id first: 9 precedes 5 although the record
  // lists 5 earlier.
  EXPECT_THAT(Each(InfoDataManager::InfoDatas(), &InfoData::ID), ElementsAre(1, 9, 5));
}

TEST_F(StoreTest, DressupMarksAndCatalogueChanges) {
  using Dressup = DressupCollectionManager;
  Dressup::SetData(Parse<Response::Collection>(R"({'list':[
    {'id':1,'costume_list':[{'id':10,'is_set':1},{'id':11}],'home_image_list':[{'id':20,'is_get':1}]},
    {'id':2,'home_image_list':[{'id':20,'is_get':1}]}]})"));
  Dressup::SetCostumeData(1, 11);
  // Character 1 has no costume 99, so this call changes nothing and 11 stays on.
  Dressup::SetCostumeData(1, 99);
  EXPECT_EQ(Dressup::GetDataFromCharaID(1)->CurrentCostumeID(), 11);
  // Image 20 counts once for each character that holds it. Viewing it once clears both marks, so
  // the count drops from 2 to 0.
  EXPECT_EQ(Dressup::GetNewViewCollections(), 2);
  Dressup::SetViewCollection(1, 20, Network::CollectionType::Image);
  EXPECT_EQ(Dressup::GetNewViewCollections(), 0);

  // Marked by a new id or a new count, never by a change of order alone.
  const std::vector<std::pair<std::vector<int>, bool>> loads = {
      {{1, 2}, false}, {{2, 1}, false}, {{2, 2}, false}, {{1, 2, 3}, true}};
  // The loads run in sequence, so their order matters. The first is no change, and {2, 2} has the
  // same count and no id that {2, 1} lacked, so the loss of id 1 goes unmarked. The last brings id
  // 3 and a third row.
  for (const auto& [ids, isUpdate] : loads) {
    std::vector<std::string> rows;
    for (const int id : ids)
      rows.push_back(fmt::format("{{'collection_id':{},'collection_type':4}}", id));
    SetMaster(fmt::format("{{'master_collection':{{'list':[{}]}}}}", fmt::join(rows, ",")));
    Dressup::CheckMaster();
    EXPECT_EQ(Dressup::IsUpdateCollection(), isUpdate) << fmt::format("{}", fmt::join(ids, ","));
  }
}

// A costume that the master data do not have, or that is not his, would leave the character out
// of the home while he speaks: he wears his first one.
TEST_F(StoreTest, AnUnknownCostumeIsWornAsTheCharactersFirst) {
  // The costume of character 2 comes before those of character 1, so the fallback has to look for
  // the character's own row and cannot take the first in the table.
  SetMaster(R"({'master_collection':{'list':[{'collection_id':5,'collection_type':5},
    {'collection_id':40201,'collection_type':4,'collection_code':'0020001','characters':[{'chara_id':2}]},
    {'collection_id':40101,'collection_type':4,'collection_code':'0010001','characters':[{'chara_id':1}]},
    {'collection_id':40102,'collection_type':4,'collection_code':'0010002','characters':[{'chara_id':1}]}]}})");
  // In order: his own costume, an id without a row, another character's costume, a row of another
  // collection type, and no choice at all.
  const std::pair<int, const char*> cases[] = {
      {40102, "0010002"}, {99999, "0010001"}, {40201, "0010001"}, {5, "0010001"}, {0, "0010001"}};
  for (const auto& [chosen, code] : cases) {
    DressupSetManager::SetData(Parse<Response::CollectionSet>(
        fmt::format("{{'list':[{{'id':1,'set_costume_id':{}}}]}}", chosen)));
    EXPECT_EQ(DressupSetManager::GetData(1)->CostumeCode(), code) << chosen;
  }
}

TEST_F(StoreTest, VideosFollowTheChosenQuality) {
  SetMaster(
      "{'master_movie':{'list':[{'movie_id':1,'movie_code':'m1'}],'category_list':[{'id':3}]}}");
  MovieDataManager::Set(
      Parse<Response::Movie>("{'list':[{'movie_id':1,'category_id':3,'url':'m1/m1.mp4'}]}"));
  SaveData::Instance().userData.SetUmbracastMovieQuality(UserData::UmbracastQuality::High);
  // The suffix goes on both the folder and the file name, so m1/m1.mp4 becomes m1_hi/m1_hi.mp4.
  EXPECT_EQ(MovieDataManager::Get(1)->UrlWithQuality(), "m1_hi/m1_hi.mp4");
  // Two built-in categories with negative ids come before those of the master data.
  EXPECT_THAT(Each(MovieDataManager::Categories(), &MovieCategory::id), ElementsAre(-999, -998, 3));
  // The built-in history category takes its title from the localized texts, so they are loaded
  // before it is read. It is still found after a Reset.
  Localize::LocalizeManager::LoadFromResources();
  MovieDataManager::Reset();
  EXPECT_EQ(MovieDataManager::GetCategory(MovieDataManager::CategoryId_History)->title, "Watched");
}

TEST_F(StoreTest, AHuntWithNothingReachedOffersItsFirstReward) {
  EventDataManager::Set(Parse<Response::ReleaseEvent>(R"({'list':[{'id':1,'hunt':{'point':5,
    'reward':[{'page_no':1,'page_reward':[{'hunt_event_reward_id':1,'need_point':10},
                                          {'hunt_event_reward_id':2,'need_point':20}]}]}}]})"));
  const auto event = EventDataManager::GetByEventID(1);
  // With 5 points and the first reward at 10, the first reward is still offered. It has no items,
  // hence the number 0.
  EXPECT_EQ(event->NowNextHantRewardData()->rewardNum, 0);
  // Reward 2 is the last one and there is no second page, so nothing follows and the result is
  // null.
  EXPECT_FALSE(event->GetNextHantRewardData(2));
  // An event without a ranking answers -1.
  EXPECT_EQ(event->GetNowRankNo(), -1);

  // A record that leaves an event out keeps it; one that names it replaces its row.
  EventDataManager::Set(Parse<Response::ReleaseEvent>("{'list':[{'id':2}]}"));
  // The pointers compare equal, so event 1 is the same object and not a copy made from the new
  // record.
  EXPECT_EQ(EventDataManager::GetByEventID(1), event);
  EventDataManager::Set(Parse<Response::ReleaseEvent>("{'list':[{'id':1,'title':'Again'}]}"));
  EXPECT_EQ(event->EventTitle(), "Again");
  // The new row has no hunt, and nothing of the old row's hunt is carried over.
  EXPECT_FALSE(event->NowNextHantRewardData());
}

TEST_F(StoreTest, EventIconsSortWithTheUnnumberedLast) {
  EventIconManager::Set(Parse<Response::EventIcon>(R"({'list':[{'id':1,'sort_no':3},{'id':2},
    {'id':3,'sort_no':1},{'id':4},{'id':5,'sort_no':2,'close':@12:00},{'id':6,'type':4,'target_id':8}]})"));
  // Icons 3 and 1 go by their numbers, then the unnumbered ones keep the order of the record. Icon
  // 5 closed at 12:00 and is left out, while a missing close does not hide an icon.
  EXPECT_THAT(Each(EventIconManager::GetSortedEventIcons(), &EventIconData::EventID),
              ElementsAre(3, 1, 2, 4, 6));
  // The gacha id is matched against the icon's target_id, here 8 on an icon of type 4.
  EXPECT_EQ(EventIconManager::GetIconDataByGachaID(8)->EventID(), 6);
  Response::EventIcon withEmptyRow;
  withEmptyRow.list.Add(nullptr);
  withEmptyRow.list.Add(MakeShared<Response::EventIcon::List>({.id = 2, .sort_no = 1}));
  EventIconManager::Set(withEmptyRow);
  // The empty row comes first in the record but has no number, so it sorts behind event 2 and
  // reports id 0.
  EXPECT_THAT(Each(EventIconManager::GetSortedEventIcons(), &EventIconData::EventID),
              ElementsAre(2, 0))
      << "a row without data is an icon too, with no number";
  EventIconManager::Set({});
  EXPECT_TRUE(EventIconManager::IsNullOfEmptyDatas());

  PopupDataManager::Set(Parse<Response::Popup>(
      "{'list':[{'id':1,'is_pop':1,'movie_start_msec':2999,'movie_end_msec':3000},{'id':2}]}"));
  const auto popup = PopupDataManager::Get(1);
  // Milliseconds are cut down to whole seconds, not rounded: 2999 gives 2 and 3000 gives 3.
  EXPECT_EQ(popup->MovieStartSec(), 2.0);
  EXPECT_EQ(popup->MovieEndSec(), 3.0);
  EXPECT_THAT(Each(PopupDataManager::GetPopupByAutoPopups(), &PopupData::PopupID), ElementsAre(1));
  // While this flag is on, an empty record leaves the held pop-ups in place, so pop-up 2 is still
  // found. Once it is off, the same record clears them.
  PopupDataManager::SetIsNoCache(true);
  PopupDataManager::Set({});
  EXPECT_TRUE(PopupDataManager::Get(2));
  PopupDataManager::SetIsNoCache(false);
  PopupDataManager::Set({});
  EXPECT_FALSE(PopupDataManager::Get(2));
  Response::Popup withEmptyPopup;
  withEmptyPopup.list.Add(nullptr);
  PopupDataManager::Set(withEmptyPopup);
  EXPECT_TRUE(PopupDataManager::Get(0)) << "a row without data is a pop-up too";
}

// Gacha 1 counts as free at either time. Gacha 2, the revival, joins it only once the date in
// server setting 44 has passed.
TEST_F(StoreTest, RevivalGachasCountAsFreeOnceTheyAreReleased) {
  SetMaster(
      "{'master_gacha':{'list':[{'gacha_id':1,'gacha_type':2},{'gacha_id':2,'gacha_type':3}]}}");
  GachaDataManager::Set(Parse<Response::Gacha>(R"({'list':[{'type_gacha':[
    {'id':1,'is_display':1,'mode':[{'free_type':1,'is_valid':1}]},
    {'id':2,'is_display':1,'is_revival':1,'mode':[{'free_type':1,'is_valid':1}]},
    {'id':3,'is_display':0}]}]})"));
  const auto releaseAt = [](const std::string& time) {
    ServerSettingManager::Set(
        Parse<Response::ServerSetting>("{'list':[{'id':44,'datetime_value':@" + time + "}]}"));
  };
  releaseAt("12:01");
  EXPECT_EQ(GachaDataManager::GetFreeGachaCount(), 1);
  releaseAt("11:59");
  // The gachas were not loaded again, so the count is worked out when asked, from the setting as
  // it then stands.
  EXPECT_EQ(GachaDataManager::GetFreeGachaCount(), 2);
  EXPECT_EQ(GachaDataManager::GetQuestTutorialFreeGachaCount(), 0);
  // Gacha 3 has is_display 0: it is found only when the second argument admits hidden ones.
  EXPECT_FALSE(GachaDataManager::Get(3, false));
  EXPECT_TRUE(GachaDataManager::Get(3, true));
  EXPECT_THAT(Each(GachaDataManager::GetRevivals(), &GachaData::GachaId), ElementsAre(2));
}

TEST_F(StoreTest, ASaleWithoutAnEndIsNoTimeLimitedSale) {
  SetMaster("{'master_sale':{'list':[{'sale_id':1,'sale_type':1,'lineup':[{'lineup_id':7}]}]}}");
  SaleDataManager::Set(Parse<Response::Sale>("{'list':[{'sale_id':1}]}"));
  // With no close in the record the sale does not count as limited, although the master data list
  // lineup 7 under it.
  EXPECT_FALSE(SaleDataManager::ExistsTimeLimitSales(7));
  SaleDataManager::Set(Parse<Response::Sale>("{'list':[{'sale_id':1,'close':@12:00}]}"));
  // A close equal to the current time still counts here, unlike the shop lineup's.
  EXPECT_TRUE(SaleDataManager::ExistsTimeLimitSales(7));
  // This test sets no shop record, and the status is then After.
  EXPECT_EQ(ShopDataManager::GetSubscriptionFreeStatus(), Network::SubscriptionFreeStatus::After);
}

TEST_F(StoreTest, OnlyThePresentListSurvivesAnEmptyRecord) {
  PresentDataManager::Set(
      Parse<Response::Present>("{'list':[{'id':1,'card_id':2,'card_type':1}]}"));
  PresentResultManager::Set(
      Parse<Response::PresentResult>("{'list':[{'id':1,'card_result':{'card_id':2}},{'id':2}]}"));
  InfoDataManager::Set(
      Parse<Response::Info>("{'list':[{'id':4,'is_new':1}],'url':[{'id':4,'is_new':1,'sort_no':2},{"
                            "'id':5,'sort_no':1}]}"));
  // Result 2 has no card_result and is filtered out.
  EXPECT_THAT(Each(PresentResultManager::GetResultCardOnly(),
                   [](const PresentResult& result) { return result.Data->id; }),
              ElementsAre(1));
  // Links are sorted by sort_no, not by id or by their place in the record.
  EXPECT_THAT(Each(InfoDataManager::UrlDatas(), &Response::Info::Url::id), ElementsAre(5, 4));

  InfoDataManager::ViewInfo(4);  // The announcement, not the link of the same id.
  EXPECT_TRUE(InfoDataManager::IsUnreadInfo());
  // A repeated view does not pass on to the link either, so link 4 keeps the unread state on.
  InfoDataManager::ViewInfo(4);
  EXPECT_TRUE(InfoDataManager::IsUnreadInfo());

  PresentDataManager::Set({});
  PresentResultManager::Set({});
  InfoDataManager::Set({});
  // An empty record leaves the presents as they were but clears the results, the announcements and
  // the links, and the unread state goes with them.
  EXPECT_TRUE(PresentDataManager::GetByID(1));
  EXPECT_THAT(PresentResultManager::GetResultCardOnly(), IsEmpty());
  EXPECT_FALSE(InfoDataManager::IsUnreadInfo());
  Response::PresentResult withEmptyResult;
  withEmptyResult.list.Add(nullptr);
  PresentResultManager::Set(withEmptyResult);
  EXPECT_EQ(PresentResultManager::Results().size(), 1u) << "a row without data is a result too";
}

}  // namespace
}  // namespace TAVRO::Data
