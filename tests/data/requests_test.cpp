/*
 * Runs the stores' downloads and notice checks against a scripted server and looks at both sides:
 * which requests went out, and what the stores kept or announced. Most tests fill the held master
 * data or queue replies first, then run a request's step to its end or let frames pass, and at
 * last read the server's counts and request bodies. Raised notices gather in one shared pending
 * list. The card download at the end instead reads a logged-in player's cards from the server,
 * after the card store has been reset.
 */
#include "data/cards/card_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/notices/call_collection_manager.h"
#include "data/notices/event_notice_manager.h"
#include "data/service/target_access_manager.h"
#include "devserver/player/cards.h"
#include "net/api/card.h"
#include "net/api/character.h"
#include "net/api/event.h"
#include "net/api/gacha.h"
#include "tests/data/store_test.h"
#include "tests/support/game_test.h"

namespace TAVRO::Data {
namespace {

class StoreRequestTest : public GameTest {
 protected:
  StoreRequestTest() { StartSession(); }

  static Step Wait(float seconds) { co_await Seconds(seconds); }

  // Queues a successful reply for `path`. `records` holds one or more JSON members without outer
  // braces and may not be empty, because a comma precedes it: "cdn_version":"" becomes
  // {"api_status":{"api_status":1},"cdn_version":""}. Replies queued for one path are used up in
  // order.
  void Answer(const std::string& path, const std::string& records, int times = 1) {
    server.Fail(path, Fault::Reply(R"({"api_status":{"api_status":1},)" + records + "}"), times);
  }
};

// Neither a failed page nor one whose reply leaves the count out ends the download early.
TEST_F(StoreRequestTest, TheCardDownloadGoesOnPastAFailedPage) {
  const std::string page = R"("card_page":{"max_page_no":4})";
  Answer("card/get", page);
  // Page 1 gives the count of 4, page 2 is refused and page 3 comes without a count. The 4 from
  // page 1 has to outlive both, or page 4 would not be asked for.
  server.Fail("card/get", Fault::Status(Network::AppStatus::ShopRefresh));
  Answer("card/get", R"("chara_card":{"list":[]})");
  Answer("card/get", page);
  Run(CardDataManager::CallCardGet(Network::QueueType::Sync));
  EXPECT_EQ(server.Count("card/get"), 4);
  EXPECT_EQ(server.LastBody<Api::CardGet>().page_no, 4);
}

TEST_F(StoreRequestTest, AChatIsAnnouncedOnceWhenItsTimeComes) {
  StoreTest::SetMaster("{'master_collection':{'list':[{'collection_id':6,'collection_type':2}]}}");
  // Answers every request, so a repeated report would succeed too and show up in the count.
  Answer("character/selectCollection", R"("cdn_version":"")", TestServer::kAlways);
  Api::ApiResponseBase::CallCollection calls;
  calls.list.Add(
      MakeShared<CallCollectionData::Row>({6, App::GameTimer::Now().AddSeconds(5).ToString()}));
  CallCollectionManager::Set(calls);

  // The chat is due after 5 seconds: nothing may go out by 3, and by 9 its time has passed. The
  // last 2 seconds give a second announcement the chance to appear.
  Run(Wait(3));
  EXPECT_EQ(server.Count("character/"), 0);
  Run(Wait(6));
  WaitForNetwork();
  Run(Wait(2));
  EXPECT_EQ(server.Count("character/selectCollection"), 1);
  EXPECT_EQ(server.LastBody<Api::CharacterSelectCollection>().collection->at(0).id, 6);
  EXPECT_THAT(NoticeWidManager::Pending(),
              ElementsAre(StoreTest::Raised{Network::ToastType::Chat, 6}));
}

TEST_F(StoreRequestTest, TheUnlockWatcherVisitsAboutOneEntryInSixtyEachFrame) {
  StoreTest::SetMaster(R"({'master_collection':{'list':[{'collection_id':100,'collection_type':2},
    {'collection_id':130,'collection_type':2}]}})");
  Answer("character/selectCollection", R"("cdn_version":"")", TestServer::kAlways);
  Api::ApiResponseBase::CallCollection calls;
  // All sixty entries came due a second ago, but the master knows only 100 and 130, so the other
  // 58 stay unhandled even when visited.
  for (int id = 100; id < 160; ++id) {
    calls.list.Add(
        MakeShared<CallCollectionData::Row>({id, App::GameTimer::Now().AddSeconds(-1).ToString()}));
  }
  CallCollectionManager::Set(calls);
  const auto unhandled = [] {
    return CallCollectionManager::GetReleasedCallCollections(true, true, true).size();
  };
  const auto runFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(1.0f / 60);
  };
  runFrames(1);
  EXPECT_EQ(unhandled(), 59u);  // The first entry goes at once.
  // At about one entry a frame, 130 is the 31st in the list: after 26 frames it has not been
  // reached, after 36 it has.
  runFrames(25);
  EXPECT_EQ(unhandled(), 59u);
  runFrames(10);
  EXPECT_EQ(unhandled(), 58u);
  WaitForNetwork();
  EXPECT_EQ(server.Count("character/selectCollection"), 2);
}

TEST_F(StoreRequestTest, WhereToGetThingsIsFetchedOncePerScene) {
  // Queued for a single request; the second pass of the loop has to find the record already held.
  Answer("info/getTargetAccess", R"("target_access":{"target":[{"id":4}]})");
  for (int i = 0; i < 2; ++i) Run(TargetAccessManager::WaitRequest(Network::SceneType::Chat));
  EXPECT_EQ(server.Count("info/getTargetAccess"), 1);
  EXPECT_EQ(TargetAccessManager::Get(Network::SceneType::Chat)->target[0]->id, 4);
}

// A refusal, or a reply without the record, is no "nowhere to get it".
TEST_F(StoreRequestTest, WhereToGetThingsIsAskedAgainAfterARefusal) {
  server.Fail("info/getTargetAccess", Fault::Status(Network::AppStatus::Ignore));
  Run(TargetAccessManager::WaitRequest(Network::SceneType::Phone));
  EXPECT_FALSE(TargetAccessManager::Get(Network::SceneType::Phone));
  // This reply succeeds but carries no target_access, so nothing is held and the third call must
  // go to the server again.
  Answer("info/getTargetAccess", R"("cdn_version":"")");
  Run(TargetAccessManager::WaitRequest(Network::SceneType::Phone));
  EXPECT_FALSE(TargetAccessManager::Get(Network::SceneType::Phone));
  Answer("info/getTargetAccess", R"("target_access":{"target":[{"id":6}]})");
  Run(TargetAccessManager::WaitRequest(Network::SceneType::Phone));
  EXPECT_EQ(server.Count("info/getTargetAccess"), 3);
  EXPECT_EQ(TargetAccessManager::Get(Network::SceneType::Phone)->target[0]->id, 6);
}

TEST_F(StoreRequestTest, NewCountedFreeDrawsAreAnnouncedAndReportedSeen) {
  StoreTest::SetClock("12:00");
  // Comes before SetMaster, because it sets a master of its own that would replace the gacha
  // table.
  StoreTest::FinishQuestTutorial();
  StoreTest::SetMaster(R"({'master_gacha':{'list':[{'gacha_id':1,'gacha_type':3,
    'mode':[{'mode_id':1,'max_count':10},{'mode_id':2,'max_count':1}]}]}})");
  // Mode 1, open until 23:00, is the one announced, with the 10 of its max_count in the master;
  // mode 2 raises nothing.
  GachaDataManager::Set(StoreTest::Parse<Response::Gacha>(R"({'list':[{'type_gacha':[{'id':1,
    'is_display':1,'mode':[{'id':1,'free_type':3,'is_valid':1,'close':@23:00},
                           {'id':2,'free_type':1,'is_valid':1}]}]}]})"));
  Answer("gacha/view", R"("cdn_version":"")");
  RunFrame(1.0f / 60);
  EXPECT_THAT(std::exchange(NoticeWidManager::Pending(), {}),
              ElementsAre(StoreTest::Raised{Network::ToastType::CountGacha, 1, 10}));
  WaitForNetwork();
  EXPECT_EQ(server.Count("gacha/view"), 1);
  EXPECT_EQ(server.LastBody<Api::GachaView>().gacha_id, 1);
  EXPECT_EQ(GachaDataManager::Get(1, false)->Data->mode[0]->is_view, 1);
}

TEST_F(StoreRequestTest, ARevivedEventIsAnnouncedAndReportedSeen) {
  StoreTest::SetClock("12:00");
  StoreTest::FinishQuestTutorial();
  // At noon event 4 has been back for an hour and event 5 is still an hour away, so only 4 may be
  // reported. Hold returns the record it put in the cache, so the is_view mark can be read through
  // `revivals`.
  const auto revivals = StoreTest::Hold<Api::EventGetRevivalList>(
      "{'revival_event':{'list':[{'event_id':4,'revival_datetime':@11:00},"
      "{'event_id':5,'revival_datetime':@13:00}]}}");
  Notice::EventNoticeManager::UpdateEventData({});
  Answer("event/viewRevival", R"("cdn_version":"")");
  RunFrame(1.0f / 60);
  WaitForNetwork();
  RunFrame(1.0f / 60);
  EXPECT_THAT(std::exchange(NoticeWidManager::Pending(), {}),
              ElementsAre(StoreTest::Raised{Network::ToastType::RevivalEvent}));
  EXPECT_EQ(server.Count("event/viewRevival"), 1);
  const auto seen = server.LastBody<Api::EventViewRevival>().event_list;
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id, 4);
  EXPECT_EQ(revivals->revival_event->list[0]->is_view, 1);
}

/// Against the real server, with the veteran's cards spread over three pages.
class CardDownloadTest : public GameTest {
 protected:
  CardDownloadTest() { LogIn(); }
};

TEST_F(CardDownloadTest, EveryPageIsFetchedAndStored) {
  std::set<int> owned;
  OnServer([&](devserver::Call& call) {
    auto& cards = call.Get<devserver::Cards>();
    // The ids are gathered before the list is padded to 250; the copies keep their card_id, so
    // `owned` stays complete. `copy` may run on into the copies themselves, so one card is enough
    // to start from, but an empty list would have nothing to copy.
    for (const auto& card : cards.chara.ToVector()) owned.insert(card->card_id);
    for (int copy = 0; cards.chara.size() < 250; ++copy)
      cards.chara.Add(MakeShared<Response::CharaCard::List>(*cards.chara[copy]));
  });
  // Clears the stored cards and the recorded requests, so that the checks below see this download
  // alone.
  CardDataManager::AllReset();
  server.ForgetReceived();

  Run(CardDataManager::CallCardGet(Network::QueueType::Less));
  std::vector<int> pages;
  for (const auto& request : server.received("card/get"))
    pages.push_back(FromJson<Api::CardGet::PostData>(request.json)->page_no);
  EXPECT_THAT(pages, ElementsAre(1, 2, 3));
  std::set<int> stored;
  for (const auto& card : CardDataManager::chara()) stored.insert(card->row().card_id);
  EXPECT_EQ(stored, owned);
}

}  // namespace
}  // namespace TAVRO::Data
