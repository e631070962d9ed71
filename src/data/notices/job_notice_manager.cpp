/*
 * Watches the jobs in each frame and reacts when one ends. JobDataManager::Set passes its entries
 * in, and Update writes the finished status back through SetEndJob. Slots opened by a level gain
 * are checked apart from this, on call.
 */
#include "data/notices/job_notice_manager.h"

#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/notices/watch.h"
#include "data/store_support.h"

namespace TAVRO::Notice {

namespace {

using JobNoticeData = Watch<Data::JobData>;

Data::KeyedList<JobNoticeData>& JobWatches() { return Global<Data::KeyedList<JobNoticeData>>(); }

}  // namespace

COMPONENT(JobNoticeManager)
RESET_ON_RESTART(JobNotice, JobNoticeManager::Reset)

void JobNoticeManager::Set(const Data::Rows<Data::JobData>& job_datas) {
  CreateInstance();
  JobWatches().UpsertAll(job_datas, &Data::JobData::JobID);
}

void JobNoticeManager::Reset() { JobWatches().Clear(); }

void JobNoticeManager::PublishNotice() {
  NoticeWidManager::AddNotice(Network::ToastType::Job, 0, 0);
}

void JobNoticeManager::CheckOpenJobColumns(int prev_plv, int plv) {
  const auto opened =
      Data::FindFirst(Data::CurrentMaster().GetJobColumns(), [&](const auto& column) {
        // The old level is excluded and the new one included: going from 9 to 12 finds a slot that
        // needs 10 or 12, but not 9. Several such slots give one notice.
        return column.is_vip != 1 && prev_plv < column.need_lv && column.need_lv <= plv;
      });
  if (opened) NoticeWidManager::AddNotice(Network::ToastType::JobColumns, 0, 0);
}

void JobNoticeManager::Update() {
  for (const auto& watch : JobWatches()) {
    if (!watch->Triggers(watch->Data->IsEnd())) continue;
    // In the jobs scene only the notice is left out; the job is still marked as finished.
    if (OrbisUtil::Scene::SceneManager::CurrentSceneId() != SceneId::SceneJOBS) PublishNotice();
    Data::JobDataManager::SetEndJob(watch->Data->JobID());
  }
}

}  // namespace TAVRO::Notice
