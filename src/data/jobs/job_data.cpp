/*
 * Works out a job's state from its row and the game clock, and reaches master rows through cached
 * lookups by the row's id.
 */
#include "data/jobs/job_data.h"

#include "data/store_support.h"

namespace TAVRO::Data {

std::vector<int> JobData::CharacterIDs() const {
  std::vector<int> ids;
  for (const auto& character : Characters()) {
    if (character && character->character_id != 0) ids.push_back(character->character_id);
  }
  return ids;
}

bool JobData::IsEnd() const {
  if (!Data || Data->is_end == kIdle) return false;
  // Any status but idle and finished goes by the clock, so the job counts as ended from EndTime()
  // on, even if no new row has come.
  return Data->is_end == kFinished || EndTime() <= GameTimer::Now();
}

bool JobData::IsProgress(bool include_ended) const {
  // With `include_ended`, a finished job still counts until its row is idle again.
  return Data && Data->is_end > kIdle && (include_ended || !IsEnd());
}

Shared<JobData::Master> JobData::MasterJob() const {
  return masterJob.Get([&] { return CurrentMaster().GetMasterJob(JobID()); });
}

bool JobData::IsBonusByCharaID(int chara_id) const {
  return FieldOf(MasterJob(), &Master::character).Any([&](const auto& character) {
    return character && character->character_id == chara_id && character->is_good == 1;
  });
}

Shared<Response::MasterJob::Columns> JobColumnData::MasterColmun() const {
  return masterColumn.Get([&] { return CurrentMaster().GetJobColumn(ColumnNo()); });
}

}  // namespace TAVRO::Data
