#include "data/dressup/dressup_collection_manager.h"
#include "data/events/event_data_manager.h"
#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/save/save_data.h"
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
  ItemDataManager::Set(Parse<Response::Item>("{'list':[{'id':8,'free_count':20}]}"));
  EventDataManager::Set(
      Parse<Response::ReleaseEvent>(R"({'list':[{'id':1,'start':@12:00,'end':@13:00,
    'ranking':{'rank':5,'list':[{'no':0,'rank_bottom':9},{'no':1,'rank_top':1,'rank_bottom':5}]},
    'hunt':{'special_rate':150,'boost':{'boost_rate':120},'reward':[{'page_no':1,'page_reward':[
      {'hunt_event_reward_id':1,'need_point':20},
      {'hunt_event_reward_id':2,'need_point':30,'reward_item':[{'item_id':8,'count':4}]}]}]}}]})"));
  const auto event = EventDataManager::GetByEventID(1);
  EXPECT_EQ(event->EventStatus(), Network::EventStatus::Release);
  EXPECT_FLOAT_EQ(event->AllHantRate(), 1.7f);
  EXPECT_EQ(event->GetNowRankNo(), 1);
  EXPECT_EQ(event->NowNextHantRewardData()->rewardName, "Key");
  EXPECT_EQ(event->AllCanGetHantRewardNum(), 1);

  EventDataManager::SetHantItemIsGet(1, 1, 1, 1);
  EXPECT_EQ(event->AllCanGetHantRewardNum(), 0);
  EXPECT_FALSE(event->IsComplete());
  SetClock("13:00");
  EXPECT_EQ(event->EventStatus(), Network::EventStatus::Close);
}

TEST_F(StoreTest, OnlyOpenOrdinaryOffersLightTheShopBadge) {
  const auto badge = [](int type, const std::string& close) {
    ShopDataManager::Set(
        Parse<Response::Shop>(fmt::format("{{'list':[{{'id':1,'shop_type':{},'lineup':[{{'id':2,'"
                                          "is_new':1,'is_display':1,'close':{}}}]}}]}}",
                                          type, close)));
    return ShopDataManager::IsExistNewLineup();
  };
  EXPECT_TRUE(badge(2, "''"));
  EXPECT_FALSE(badge(5, "''"));
  EXPECT_FALSE(badge(2, "@12:00"));
}

TEST_F(StoreTest, TheNextRecordEmptiesAHeldSale) {
  SetMaster("{'master_sale':{'list':[{'sale_id':1,'sale_type':1,'lineup':[{'lineup_id':7}]}]}}");
  SaleDataManager::Set(Parse<Response::Sale>("{'list':[{'sale_id':1,'close':@13:00}]}"));
  const auto held = SaleDataManager::Get(1);
  EXPECT_TRUE(SaleDataManager::ExistsTimeLimitSales(7));
  SaleDataManager::Set({});
  EXPECT_EQ(held->SaleType(), -1);
  EXPECT_FALSE(SaleDataManager::ExistsTimeLimitSales(7));
}

TEST_F(StoreTest, ThePostBoxListsWhatCanBeReceived) {
  SetMaster(
      R"({'master_item':{'list':[{'item_id':71,'item_type':12}]},'master_fragment':{'list':[{'item_id':71,'card_id':6}]},
    'master_collection':{'list':[{'collection_id':3,'card_id':6}]}})");
  PresentDataManager::Set(
      Parse<Response::Present>(R"({'list':[{'id':1,'reward_item':[{'item_id':71}]},
    {'id':2,'card_id':6,'card_type':1,'limit_time':@12:00},{'id':3,'card_id':6,'card_type':3},
    {'id':4,'reward_item':[{'item_id':404}]}]})"));
  EXPECT_THAT(Each(PresentDataManager::GetsByUnGetPresent(), &PresentData::ID), ElementsAre(1));
  EXPECT_TRUE(PresentDataManager::IsHavePresent(3));
  PresentDataManager::ReceivedPresents({1});
  EXPECT_FALSE(PresentDataManager::IsHavePresent(3));

  InfoDataManager::Set(
      Parse<Response::Info>("{'list':[{'id':5,'sent_time':@10:00},{'id':1,'sent_time':@11:00},{'id'"
                            ":9,'sent_time':@10:00}]}"));
  EXPECT_THAT(Each(InfoDataManager::InfoDatas(), &InfoData::ID), ElementsAre(1, 9, 5));
}

TEST_F(StoreTest, DressupMarksAndCatalogueChanges) {
  using Dressup = DressupCollectionManager;
  Dressup::SetData(Parse<Response::Collection>(R"({'list':[
    {'id':1,'costume_list':[{'id':10,'is_set':1},{'id':11}],'home_image_list':[{'id':20,'is_get':1}]},
    {'id':2,'home_image_list':[{'id':20,'is_get':1}]}]})"));
  Dressup::SetCostumeData(1, 11);
  Dressup::SetCostumeData(1, 99);
  EXPECT_EQ(Dressup::GetDataFromCharaID(1)->CurrentCostumeID(), 11);
  EXPECT_EQ(Dressup::GetNewViewCollections(), 2);
  Dressup::SetViewCollection(1, 20, Network::CollectionType::Image);
  EXPECT_EQ(Dressup::GetNewViewCollections(), 0);

  for (const auto [id, isUpdate] : {std::pair{1, false}, {1, false}, {2, true}}) {
    SetMaster(fmt::format(
        "{{'master_collection':{{'list':[{{'collection_id':{},'collection_type':4}}]}}}}", id));
    Dressup::CheckMaster();
    EXPECT_EQ(Dressup::IsUpdateCollection(), isUpdate);
  }
}

TEST_F(StoreTest, VideosFollowTheChosenQuality) {
  SetMaster(
      "{'master_movie':{'list':[{'movie_id':1,'movie_code':'m1'}],'category_list':[{'id':3}]}}");
  MovieDataManager::Set(
      Parse<Response::Movie>("{'list':[{'movie_id':1,'category_id':3,'url':'m1/m1.mp4'}]}"));
  SaveData::Instance().userData.SetUmbracastMovieQuality(UserData::UmbracastQuality::High);
  EXPECT_EQ(MovieDataManager::Get(1)->UrlWithQuality(), "m1_hi/m1_hi.mp4");
  EXPECT_THAT(Each(MovieDataManager::Categories(), &MovieCategory::id), ElementsAre(-999, -998, 3));
}

}  // namespace
}  // namespace TAVRO::Data
