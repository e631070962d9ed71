#pragma once

#include "data/characters/character_manager.h"
#include "data/jobs/job_data.h"

namespace TAVRO::Data {

/// The part-time jobs and their work slots. Entries keep their identity when new rows arrive.
class JobDataManager {
 public:
  static void Set(const Response::Job& job);
  static void Reset();

  static const Rows<JobData>& JobDatas();
  static Shared<JobData> GetJob(int job_id);
  static Rows<JobData> GetProgressJobs(bool include_ended);
  static Rows<JobData> GetFinishedJobs();
  static Shared<JobData> GetJobBySetCharaID(int chara_id, bool progress_only, bool include_ended);
  /// Local echo of a job's time running out.
  static void SetEndJob(int job_id);

  static const Rows<JobColumnData>& JobColmunDatas();
  static Shared<JobColumnData> GetColumn(int no);
  static Shared<JobColumnData> GetColumnByWorkingCharaID(int chara_id);
  static Rows<JobColumnData> GetColmuns(bool is_vip);
  /// Open slots whose character, if any, has no job running or waiting to be collected.
  static int GetUnSetColumnsCount();

  static void SetResult(const Response::JobResult& result);
  static Shared<JobResultData> CurrentResult();
  static void ResetCurrentResult();
  /// Call before collecting a job: keeps its characters' bonds as they were before the reward.
  static void SetBeforeCharaData(int job_id);
  static Shared<CharaData> GetBeforeCharaData(int chara_id);

  /// The jobs that the last record opened, unless SaveNewOpenJobs has kept earlier ones.
  static std::vector<int> NewOpenJobs();
  static bool IsNewOpenJob(int job_id) { return Contains(NewOpenJobs(), job_id); }
  static void SaveNewOpenJobs();
  static void ReleaseNewOpenJobs();
};

}  // namespace TAVRO::Data
