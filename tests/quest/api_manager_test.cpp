/*
 * Drives the quest API's coroutines against a test server and checks the order of requests, the
 * state left on the device and the bodies sent. The fixture logs in and takes the first part of
 * the master tables as the one to play. Faults set on the server hold or refuse a request, so that
 * a test can see what the requests behind it do.
 */
#include "quest/api_manager.h"

#include <gmock/gmock.h>

#include "dance_battle/entry.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/response_cache.h"
#include "tests/support/game_test.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::SceneQuest::ApiManager;
namespace Api = TAVRO::Network::Api;
using TAVRO::Network::QueueType;
using TAVRO::Network::Status;

class QuestApiTest : public GameTest {
 protected:
  QuestApiTest() {
    LogIn();
    const auto& quests = TAVRO::Network::ResponseCache::Tables().master_quest.list;
    // front() needs a non-empty list at every level, so the test tables must hold at least one
    // quest with a chapter, a mode and a part.
    partId = quests.front()->chapter.front()->mode.front()->part.front()->id;
  }
  static int PlayCount(int part) {
    const auto local = TAVRO::Data::QuestClearDataManager::GetPartClearInfo(part);
    // A part without a clear record gives -1, which keeps it apart from a record with no plays.
    return local ? local->play_count : -1;
  }

  int partId = 0;
};

TEST_F(QuestApiTest, AStartedPartCountsItsPlayBeforeTheCallerGoesOn) {
  const int before = PlayCount(partId);
  Run(ApiManager::QuestStartPart(partId, 1, 4, false, true, false));
  EXPECT_EQ(ApiManager::LastQuestStartStatus(), Status::Success);
  EXPECT_FALSE(ApiManager::isNowConnecting());
  EXPECT_EQ(PlayCount(partId), before + 1);
  EXPECT_EQ(server.LastBody<Api::QuestStartPart>().tutorial_step, 4);
}

TEST_F(QuestApiTest, AFailedBattleStartStopsTheBattleAndDropsTheBackgroundQueue) {
  server.Fail("quest/startPart", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  const Coroutine start = Start(ApiManager::QuestStartPart(partId, 0, 0, true, false, true));
  // Sent after the battle start, so it waits behind a request that is going to fail. The failure
  // must drop it, which is why the server counts no quest/getChapter below.
  New<Api::QuestGetChapter>()->Send(true);
  driver.WaitUntil([&] { return !start.IsRunning(); });
  WaitForNetwork();
  EXPECT_NE(ApiManager::LastQuestStartStatus(), Status::Success);
  EXPECT_NE(ApiManager::LastQuestStartStatus(), Status::None);
  EXPECT_TRUE(TAVRO::Battle::IsErrorEnd());
  EXPECT_EQ(server.Count("quest/getChapter"), 0);
  // The battle's own error dialog is the one that tells of it.
  EXPECT_TRUE(TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCommon>());
}

TEST_F(QuestApiTest, ChaptersAreFetchedOnlyOnceTheEndOfThePartHasLeft) {
  Run(ApiManager::QuestStartPart(partId, 0, 0, false, false, false));
  server.Fail("quest/endPart", Fault::Stall());
  ApiManager::QuestEndPart(partId, 0, 0);
  const Coroutine chapters = Start(ApiManager::QuestGetChapter(true, QueueType::Async));
  // A second is time enough for the chapter request to show up if it did not wait for the stalled
  // quest/endPart.
  driver.Seconds(1);
  EXPECT_EQ(server.Count("quest/getChapter"), 0);
  server.Recover();
  driver.WaitUntil([&] { return !chapters.IsRunning(); });
  const std::vector<std::string> names = server.Names();
  EXPECT_THAT(names, testing::IsSupersetOf({"quest/endPart", "quest/getChapter"}));
  // The check above makes sure that both names are there. Without it, a missing quest/getChapter
  // would be found at the end of the list and pass as the later one.
  EXPECT_LT(std::ranges::find(names, "quest/endPart") - names.begin(),
            std::ranges::find(names, "quest/getChapter") - names.begin());

  // Without waiting, the step ends before anything is queued.
  server.ForgetReceived();
  Run(ApiManager::QuestGetChapter(false, QueueType::Async));
  WaitForNetwork();
  EXPECT_EQ(server.Count("quest/getChapter"), 1);
}

TEST_F(QuestApiTest, TeamsAreSentSlotBySlotAndNoTeamSendsNothing) {
  const auto team = FromJson<TAVRO::Network::Response::Team>(
      R"({"list":[{"no":2,"name":"Stars","chara_id_list":[{"id":11},{"id":12},{"id":13}],
                   "memory_id_list":[{"id":21}]}]})");
  const auto converted = ApiManager::CalcTeamInfo_QuestStartBattle(team->list.ToVector());
  ASSERT_EQ(converted.size(), 1u);
  EXPECT_EQ(converted[0].team_no, 2);
  EXPECT_EQ(converted[0].title, "Stars");
  std::vector<std::pair<int, int>> slots;
  for (const auto& slot : converted[0].chara_card) slots.emplace_back(slot.no, slot.card_id);
  // Slots are numbered from 1 in the order of the list, so the cards 11, 12 and 13 go to slots 1,
  // 2 and 3.
  EXPECT_THAT(slots, testing::ElementsAre(std::pair(1, 11), std::pair(2, 12), std::pair(3, 13)));
  EXPECT_EQ(converted[0].memory_card[0].card_id, 21);

  EXPECT_TRUE(ApiManager::CalcTeamInfo_QuestSetTeam({}).empty());
  Run(ApiManager::QuestSetTeam({}));
  WaitForNetwork();
  EXPECT_EQ(server.Count("quest/setTeam"), 0);
}

}  // namespace
