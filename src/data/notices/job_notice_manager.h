#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "data/jobs/job_data.h"

namespace TAVRO::Notice {

/// Raises a notice when a job finishes outside the jobs app, and when a level opens a work slot.
class JobNoticeManager : public BehaviourSingleton<JobNoticeManager> {
 public:
  static void Set(const Data::Rows<Data::JobData>& job_datas);
  static void Reset();
  static void PublishNotice();
  static void CheckOpenJobColumns(int prev_plv, int plv);

 private:
  void Update() override;
};

}  // namespace TAVRO::Notice
