// The part-time jobs on the local server: sending characters, refusals, collecting, and what opens.
#include <gmock/gmock.h>

#include "devserver/player/jobs.h"
#include "devserver/player/wallet.h"
#include "net/api/job.h"
#include "tests/support/game_test.h"

namespace JobServerTest {
namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;

// The sample's jobs (sample/jobs/master/master_job.json): the lamps need two, the rehearsal opens
// after the lamps were polished twice.
constexpr int kLamps = 1, kBoxOffice = 2, kRehearsal = 10;
constexpr int kAurend = 1, kCorvash = 2, kDelmire = 3;
// Coins for each worker, not for the job: two workers bring 2 * 300 = 600 a round, and two rounds
// bring 1200.
constexpr int kLampsPay = 300, kLampsItem = 20;

class JobServerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartSession();
  }

  // Hands back the reply whatever its status, so the tests use it for starts that succeed as well
  // as for refusals. The characters are sent in the order given.
  Ref<Api::InfoSetJob> SetJob(int jobId, std::vector<int> characters) {
    auto request = New<Api::InfoSetJob>();
    request->IsDisplayModalIfFailed = false;
    request->post_data.job_id = jobId;
    for (const int id : characters) request->post_data.character.push_back({id});
    return Send(request);
  }
  Ref<Api::InfoReceiveJob> Receive(int jobId) {
    auto request = New<Api::InfoReceiveJob>();
    request->IsDisplayModalIfFailed = false;
    request->post_data.job_id = jobId;
    return Send(request);
  }
  /// The jobs end as soon as they start.
  void MakeJobsInstant() {
    OnServer([](devserver::Call& call) { call.Get<devserver::Jobs>().timePercent = 0; });
  }
  // Works on any reply that carries the job list, so the list, set and receive replies share it.
  // Callers dereference the row unchecked, so the id must be in that list.
  static Shared<TAVRO::Network::Response::Job::List> RowOf(const auto& reply, int jobId) {
    return reply->response_data->job->list.Find([&](auto& row) { return row->job_id == jobId; });
  }
};

TEST_F(JobServerTest, TheListHasEveryJobWithOnlyThoseThatNeedNothingOpen) {
  const auto list = Send<Api::InfoGetJobList>();
  ASSERT_EQ(list->response_data->job->list.size(), 10u);
  EXPECT_EQ(RowOf(list, kLamps)->is_open, 1);
  EXPECT_EQ(RowOf(list, kRehearsal)->is_open, 0);
  EXPECT_EQ(RowOf(list, kRehearsal)->access.size(), 1u);
}

TEST_F(JobServerTest, ASentJobRunsForItsTimeAndRefusesBusyCharactersAndLockedJobs) {
  const auto sent = SetJob(kLamps, {kAurend, kCorvash});
  ASSERT_EQ(sent->Status, Status::Success);
  // Despite its name, is_end is 1 while the job runs; it is back at 0 once the job has been
  // collected.
  EXPECT_EQ(RowOf(sent, kLamps)->is_end, 1);
  EXPECT_THAT(RowOf(sent, kLamps)->character.size(), 2u);
  // Each refusal has one cause. The box office is open and idle, so only Aurend being at the lamps
  // can stop the first; Delmire is idle, so only the lock can stop the second.
  EXPECT_NE(SetJob(kBoxOffice, {kAurend})->Status, Status::Success) << "Aurend is working";
  EXPECT_NE(SetJob(kRehearsal, {kDelmire})->Status, Status::Success) << "the rehearsal is locked";
  EXPECT_NE(Receive(kLamps)->Status, Status::Success) << "its time is not over";
}

TEST_F(JobServerTest, CollectingPaysEachWorkerFreesThemAndOpensWhatItsCountAllows) {
  // Set before any job is sent, so that Receive can follow SetJob without a wait.
  MakeJobsInstant();
  int coinsBefore = 0;
  OnServer([&](devserver::Call& call) {
    coinsBefore = devserver::CountOf(call, devserver::kCoinItemId);
  });
  // Two rounds because the rehearsal needs a lamps count of 2: round 0 leaves the count at 1 and
  // the rehearsal shut, round 1 makes it 2 and opens it. The second SetJob also shows that
  // collecting freed both workers.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(SetJob(kLamps, {kAurend, kCorvash})->Status, Status::Success);
    const auto received = Receive(kLamps);
    ASSERT_EQ(received->Status, Status::Success);
    const auto& result = *received->response_data->job_result;
    // Guards the indexing below. The pay comes first as a single entry for the whole crew, 600
    // here, and the item follows it; further entries are allowed.
    ASSERT_GE(result.list.size(), 2u);
    EXPECT_EQ(result.list[0]->get_count, 2 * kLampsPay) << "the pay of both";
    EXPECT_EQ(result.list[1]->item_id, kLampsItem);
    ASSERT_EQ(result.character.size(), 2u);
    EXPECT_EQ(result.character[0]->character_id, kAurend);
    EXPECT_EQ(RowOf(received, kLamps)->count, round + 1);
    EXPECT_EQ(RowOf(received, kLamps)->is_end, 0);
    EXPECT_EQ(RowOf(received, kRehearsal)->is_open, round == 1 ? 1 : 0);
  }
  OnServer([&](devserver::Call& call) {
    // Measured against the count read before the first round, so coins the account already had do
    // not matter.
    EXPECT_EQ(devserver::CountOf(call, devserver::kCoinItemId), coinsBefore + 4 * kLampsPay);
  });
  EXPECT_NE(Receive(kLamps)->Status, Status::Success) << "a result is collected once";
  EXPECT_EQ(SetJob(kBoxOffice, {kAurend})->Status, Status::Success) << "Aurend is free again";
}

/// An account made while the server is told to scale the jobs' time.
class ScaledJobServerTest : public GameTest {
 protected:
  void SetUp() override {
    // Set before the base set-up and the session, because the account takes its scale when it is
    // made. The last argument replaces a value already in the environment.
    setenv("TAVRO_JOB_TIME_PERCENT", "5", 1);
    GameTest::SetUp();
    StartSession();
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a value left here would reach accounts made
    // by later tests.
    unsetenv("TAVRO_JOB_TIME_PERCENT");
    GameTest::TearDown();
  }
};

TEST_F(ScaledJobServerTest, ANewAccountTakesTheTimeScaleItIsStartedWith) {
  int percent = 0;
  OnServer(
      [&percent](devserver::Call& call) { percent = call.Get<devserver::Jobs>().timePercent; });
  EXPECT_EQ(percent, 5);
}

}  // namespace
}  // namespace JobServerTest
