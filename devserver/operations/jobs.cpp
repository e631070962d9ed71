// The part-time jobs: characters are sent to a job for its time, then its result is collected.
// A job opens once the jobs it needs have been done often enough; a work slot opens with the
// player's level, the jobs done in all, and (for a VIP slot) a subscription.
#include "devserver/player/jobs.h"

#include <cstdlib>

#include "devserver/api/operation.h"
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "net/api/job.h"

namespace devserver {
// Named, as the operations build as one unit whose file-local names must not meet.
namespace part_time_jobs {

using Master = Response::MasterJob::List;
using Row = Response::Job::List;
using Column = Response::Job::Columns;

using Jobs = devserver::Jobs;
constexpr int kIdle = Jobs::kIdle, kWorking = Jobs::kWorking, kFinished = Jobs::kFinished;
/// The bond each character gains from a job.
constexpr int kBondPerJob = 20;

/// A story that a job tells the first time it is done (server table "job_stories").
struct JobStory {
  int job_id = 0;
  int scenario_id = 0;
  FIELDS(JobStory, job_id, scenario_id)
};

int FirstTimeStoryOf(Call& call, int jobId) {
  for (const JobStory& story : call.Table<JobStory>("job_stories")) {
    if (story.job_id == jobId) return story.scenario_id;
  }
  return 0;
}

Shared<Master> MasterOf(Call& call, int jobId) {
  return call.master().master_job.list.Find([&](auto& row) { return row->job_id == jobId; });
}

/// Opens the jobs whose needs are met and the slots that the player has come to.
void OpenWhatIsDue(Call& call) {
  auto& jobs = call.Get<Jobs>();
  for (const auto& row : jobs.list) {
    const auto master = MasterOf(call, row->job_id);
    if (row->is_open == 1 || !master) continue;
    const bool met = !master->need_job.Any([&](auto& need) {
      const auto done = jobs.list.Find([&](auto& other) { return other->job_id == need->job_id; });
      return !done || done->count < need->need_count;
    });
    if (met) row->is_open = 1;
  }
  const auto& user = call.Get<Profile>().user;
  for (const auto& master : call.master().master_job.columns) {
    const bool vipOk = master->is_vip != 1 || user.is_vip == 1;
    Column& column = RowFor(jobs.columns, &Column::no, master->no);
    if (vipOk && user.level >= master->need_lv && jobs.TotalCount() >= master->need_count)
      column.is_open = 1;
  }
}

/// A new account's time scale: TAVRO_JOB_TIME_PERCENT when it holds a whole number of 0 or more,
/// else the master's own time.
int SeededTimePercent() {
  const char* percent = std::getenv("TAVRO_JOB_TIME_PERCENT");
  if (!percent || !*percent) return 100;
  char* end = nullptr;
  const long value = std::strtol(percent, &end, 10);
  return *end == '\0' && value >= 0 && value <= 100000 ? static_cast<int>(value) : 100;
}

void SeedJobs(Call& call) {
  auto& jobs = call.Get<Jobs>();
  jobs.timePercent = SeededTimePercent();
  for (const auto& master : call.master().master_job.list) {
    Row& row = RowFor(jobs.list, &Row::job_id, master->job_id);
    row.is_open = master->need_job.empty() ? 1 : 0;
    for (const auto& need : master->need_job)
      row.access.Add(MakeShared<Row::Access>({.access_type = 0, .id = need->job_id}));
  }
  OpenWhatIsDue(call);
}
REGISTER(Seed, SeedJobs)

/// A job whose time is over reads as finished.
void FillJobs(Call& call, Response::Job& record) {
  auto& jobs = call.Get<Jobs>();
  for (const auto& row : jobs.list) {
    const auto end = DateTime::ParseZoned(row->end);
    if (row->is_end == kWorking && end && *end <= call.now) row->is_end = kFinished;
  }
  record.list = jobs.list;
  record.columns = jobs.columns;
  record.count = jobs.TotalCount();
}
REGISTER(RecordSource, Supply<FillJobs>())

Row& RequireJob(Call& call, int jobId) {
  auto& list = call.Get<Jobs>().list;
  const auto row = list.Find([&](auto& entry) { return entry->job_id == jobId; });
  Require(static_cast<bool>(row) && static_cast<bool>(MasterOf(call, jobId)), "no such job");
  return *row;
}

void SetJob(CallOf<Api::InfoSetJob>& call) {
  auto& jobs = call.Get<Jobs>();
  Row& row = RequireJob(call, call.body.job_id);
  const auto master = MasterOf(call, call.body.job_id);
  Require(row.is_open == 1, "the job is locked");
  Require(row.is_end == kIdle, "the job is in progress");
  const auto& sent = call.body.character;
  Require(!sent.empty() && static_cast<int>(sent.size()) <= master->max_character_count,
          "too many or too few characters");
  std::vector<Shared<Column>> free;
  for (const auto& column : jobs.columns) {
    if (column->is_open == 1 && (column->character_id == 0 || !jobs.IsBusy(column->character_id)))
      free.push_back(column);
  }
  Require(sent.size() <= free.size(), "too few free places");
  row.character = {};
  for (size_t i = 0; i < sent.size(); ++i) {
    const int characterId = sent[i].character_id;
    Require(characterId > 0 && !jobs.IsBusy(characterId), "the character is busy");
    Require(!row.character.Any([&](auto& chara) { return chara->character_id == characterId; }),
            "a character twice");
    row.character.Add(MakeShared<Row::Character>({characterId}));
    free[i]->character_id = characterId;
  }
  row.is_end = kWorking;
  row.end = call.now.AddSeconds(master->need_sec * jobs.timePercent / 100.0).ToString();
}
REGISTER(Operation, Serve<SetJob>())

void ReceiveJob(CallOf<Api::InfoReceiveJob>& call) {
  auto& jobs = call.Get<Jobs>();
  Row& row = RequireJob(call, call.body.job_id);
  const auto master = MasterOf(call, call.body.job_id);
  const auto end = DateTime::ParseZoned(row.end);
  Require(row.is_end != kIdle && end && *end <= call.now, "the job has not ended");
  auto result = MakeShared<Response::JobResult>();
  const int workers = static_cast<int>(row.character.size());
  const int coins = master->reward_money * workers;
  Grant(call, kCoinItemId, coins);
  result->list.Add(MakeShared<Response::JobResult::List>({kCoinItemId, coins}));
  for (const auto& reward : master->reward_item) {
    Grant(call, reward->item_id, reward->count);
    result->list.Add(MakeShared<Response::JobResult::List>({reward->item_id, reward->count}));
  }
  for (const auto& chara : row.character) {
    call.Get<Bonds>().Points(chara->character_id) += kBondPerJob;
    result->character.Add(
        MakeShared<Response::JobResult::Character>({chara->character_id, kBondPerJob}));
    for (const auto& column : jobs.columns) {
      if (column->character_id == chara->character_id) column->character_id = 0;
    }
  }
  result->reward_lp = kBondPerJob * workers;
  if (row.count == 0) result->scenario_id = FirstTimeStoryOf(call, row.job_id);
  row.count += 1;
  // The crew stays on the row as the job's last one, which the next start suggests.
  row.end = "";
  row.is_end = kIdle;
  OpenWhatIsDue(call);
  call.reply.job_result = result;
}
REGISTER(Operation, Serve<ReceiveJob>())

}  // namespace part_time_jobs
}  // namespace devserver
