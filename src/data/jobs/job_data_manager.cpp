/*
 * Keeps the jobs, the work slots, the last result and the lists of newly opened jobs in one global
 * store. Set merges a server record into it and then hands the job entries to JobNoticeManager,
 * which calls back SetEndJob when a job's time runs out. Queries filter the held entries at each
 * call, so their answers follow the game clock.
 */
#include "data/jobs/job_data_manager.h"

#include "data/notices/job_notice_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct JobStore {
  KeyedList<JobData> jobDatas;
  KeyedList<JobColumnData> jobColumnDatas;
  Shared<JobResultData> currectResult;
  Rows<CharaData> beforeCharaDatas;
  std::vector<int> newOpenJobs;
  std::vector<int> tempNewOpenJobs;
};

JobStore& Jobs() { return Global<JobStore>(); }

}  // namespace

RESET_ON_RESTART(JobData, JobDataManager::Reset)

void JobDataManager::Set(const Response::Job& job) {
  // A record that lacks either list changes nothing, and the newly opened jobs of the record
  // before it stay.
  if (job.list.IsNull() || job.columns.IsNull()) return;
  JobStore& store = Jobs();
  store.newOpenJobs.clear();
  for (const auto& row : NonNullRows(job.list)) {
    // The old row must be read before the new one replaces it: only a job held as closed and now
    // open counts as newly opened. A job seen for the first time does not.
    if (const auto held = GetJob(row->job_id)) {
      if (!held->IsOpen() && row->is_open == 1 && !Contains(store.newOpenJobs, row->job_id))
        store.newOpenJobs.push_back(row->job_id);
      // Drops the cached master row along with the old row. The entry itself stays, so pointers to
      // it see the new row after the Upsert below.
      held->Reflesh();
    }
    store.jobDatas.Upsert(row->job_id, row);
  }
  store.jobColumnDatas.UpsertAll(job.columns, &Response::Job::Columns::no);
  Notice::JobNoticeManager::Set(JobDatas());
}

// The bonds kept by SetBeforeCharaData outlive a reset; all else goes back to empty.
void JobDataManager::Reset() { Jobs() = {.beforeCharaDatas = Jobs().beforeCharaDatas}; }

const Rows<JobData>& JobDataManager::JobDatas() { return Jobs().jobDatas.All(); }

Shared<JobData> JobDataManager::GetJob(int job_id) { return Jobs().jobDatas.Find(job_id); }

Rows<JobData> JobDataManager::GetProgressJobs(bool include_ended) {
  return FilterRows(JobDatas(), [&](const JobData& job) { return job.IsProgress(include_ended); });
}

Rows<JobData> JobDataManager::GetFinishedJobs() { return FilterRows(JobDatas(), &JobData::IsEnd); }

Shared<JobData> JobDataManager::GetJobBySetCharaID(int chara_id, bool progress_only,
                                                   bool include_ended) {
  return FindFirst(JobDatas(), [&](const JobData& job) {
    return Contains(job.CharacterIDs(), chara_id) &&
           (!progress_only || job.IsProgress(include_ended));
  });
}

void JobDataManager::SetEndJob(int job_id) {
  if (const auto job = GetJob(job_id)) job->SetEndJobStatus();
}

const Rows<JobColumnData>& JobDataManager::JobColmunDatas() { return Jobs().jobColumnDatas.All(); }

Shared<JobColumnData> JobDataManager::GetColumn(int no) { return Jobs().jobColumnDatas.Find(no); }

Shared<JobColumnData> JobDataManager::GetColumnByWorkingCharaID(int chara_id) {
  return FindFirst(JobColmunDatas(), &JobColumnData::SetCharaID, chara_id);
}

Rows<JobColumnData> JobDataManager::GetColmuns(bool is_vip) {
  return FilterRows(JobColmunDatas(),
                    [&](const JobColumnData& column) { return column.IsVip() == is_vip; });
}

int JobDataManager::GetUnSetColumnsCount() {
  return static_cast<int>(std::ranges::count_if(JobColmunDatas(), [](const auto& column) {
    // An empty slot has character 0, which CharacterIDs leaves out, so no job matches and the slot
    // is counted.
    return column->IsOpen() && !GetJobBySetCharaID(column->SetCharaID(), true, true);
  }));
}

void JobDataManager::SetResult(const Response::JobResult& result) {
  Shared<JobResultData>& current = Jobs().currectResult;
  // The result object is reused until ResetCurrentResult, so a holder of CurrentResult sees the
  // next result too.
  if (!current) current = MakeShared<JobResultData>();
  current->Data = MakeShared<Response::JobResult>(result);
}

Shared<JobResultData> JobDataManager::CurrentResult() { return Jobs().currectResult; }
void JobDataManager::ResetCurrentResult() { Jobs().currectResult = nullptr; }

void JobDataManager::SetBeforeCharaData(int job_id) {
  Jobs().beforeCharaDatas.clear();
  const auto job = GetJob(job_id);
  if (!job) return;
  for (int id : job->CharacterIDs()) {
    // A separate CharaData around the present row: giving the bond another row later does not
    // change this one.
    if (const auto bond = CharacterManager::GetById(id))
      Jobs().beforeCharaDatas.push_back(MakeShared<CharaData>(bond->Data));
  }
}

Shared<CharaData> JobDataManager::GetBeforeCharaData(int chara_id) {
  return FindFirst(Jobs().beforeCharaDatas, &CharaData::CharaId, chara_id);
}

std::vector<int> JobDataManager::NewOpenJobs() {
  // Saved jobs hide newer ones. If 4 was saved and a later record opens 7, this still returns only
  // 4 until ReleaseNewOpenJobs clears both lists.
  return Jobs().tempNewOpenJobs.empty() ? Jobs().newOpenJobs : Jobs().tempNewOpenJobs;
}

void JobDataManager::SaveNewOpenJobs() { Jobs().tempNewOpenJobs = Jobs().newOpenJobs; }

void JobDataManager::ReleaseNewOpenJobs() {
  Jobs().newOpenJobs.clear();
  Jobs().tempNewOpenJobs.clear();
}

}  // namespace TAVRO::Data
