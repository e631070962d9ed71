#include "data/cards/card_data_manager.h"
#include "data/notices/call_collection_manager.h"
#include "data/service/target_access_manager.h"
#include "net/api/card.h"
#include "net/api/character.h"
#include "tests/data/store_test.h"
#include "tests/support/game_test.h"

namespace TAVRO::Data {
namespace {

class StoreRequestTest : public GameTest {
 protected:
  StoreRequestTest() { StartSession(); }

  static Step Wait(float seconds) { co_await Seconds(seconds); }

  void Answer(const std::string& path, const std::string& records, int times = 1) {
    server.Fail(path, Fault::Reply(R"({"api_status":{"api_status":1},)" + records + "}"), times);
  }
};

TEST_F(StoreRequestTest, TheCardDownloadGoesOnPastAFailedPage) {
  const std::string page = R"("card_page":{"max_page_no":3})";
  Answer("card/get", page);
  server.Fail("card/get", Fault::Status(Network::AppStatus::ShopRefresh));
  Answer("card/get", page);
  Run(CardDataManager::CallCardGet(Network::QueueType::Sync));
  EXPECT_EQ(server.Count("card/get"), 3);
  EXPECT_EQ(server.LastBody<Api::CardGet>().page_no, 3);
}

TEST_F(StoreRequestTest, AChatIsAnnouncedOnceWhenItsTimeComes) {
  StoreTest::SetMaster("{'master_collection':{'list':[{'collection_id':6,'collection_type':2}]}}");
  Answer("character/selectCollection", R"("cdn_version":"")", TestServer::kAlways);
  Api::ApiResponseBase::CallCollection calls;
  calls.list.Add(
      MakeShared<CallCollectionData::Row>({6, App::GameTimer::Now().AddSeconds(5).ToString()}));
  CallCollectionManager::Set(calls);

  Run(Wait(3));
  EXPECT_EQ(server.Count("character/"), 0);
  Run(Wait(6));
  WaitForNetwork();
  Run(Wait(2));
  EXPECT_EQ(server.Count("character/selectCollection"), 1);
  EXPECT_EQ(server.LastBody<Api::CharacterSelectCollection>().collection.at(0).id, 6);
  EXPECT_THAT(NoticeWidManager::Pending(),
              ElementsAre(StoreTest::Raised{Network::ToastType::Chat, 6}));
}

TEST_F(StoreRequestTest, WhereToGetThingsIsFetchedOncePerScene) {
  Answer("info/getTargetAccess", R"("target_access":{"target":[{"id":4}]})");
  for (int i = 0; i < 2; ++i) Run(TargetAccessManager::WaitRequest(Network::SceneType::Chat));
  EXPECT_EQ(server.Count("info/getTargetAccess"), 1);
  EXPECT_EQ(TargetAccessManager::Get(Network::SceneType::Chat)->target[0]->id, 4);
}

}  // namespace
}  // namespace TAVRO::Data
