#pragma once

#include <string>

#include "data/rows.h"
#include "net/master/master_job.h"
#include "net/records/job.h"

namespace TAVRO::Data {

/// One part-time job.
class JobData : public RowView<Response::Job::List> {
 public:
  using Master = Response::MasterJob::List;
  using RowView::RowView;

  int JobID() const { return FieldOf(Data, &Row::job_id); }
  int JobCount() const { return FieldOf(Data, &Row::count); }
  bool IsOpen() const { return FieldOf(Data, &Row::is_open) == 1; }
  /// What must be done to open it.
  Array<Shared<Row::Access>> Accesses() const { return FieldOf(Data, &Row::access); }
  Array<Shared<Row::Character>> Characters() const { return FieldOf(Data, &Row::character); }
  std::vector<int> CharacterIDs() const;

  DateTime EndTime() const { return DateOf(Data, &Row::End); }
  /// The work is done and waits to be collected.
  bool IsEnd() const;
  bool IsProgress(bool include_ended) const;
  void SetEndJobStatus() { Data->is_end = kFinished; }

  Shared<Master> MasterJob() const;
  std::string Code() const { return FieldOf(MasterJob(), &Master::job_code); }
  int RewardCoin() const { return FieldOf(MasterJob(), &Master::reward_money); }
  int NeedTimeTotalSeconds() const { return FieldOf(MasterJob(), &Master::need_sec); }
  Array<Shared<Master::RewardItem>> RewardItem() const {
    return FieldOf(MasterJob(), &Master::reward_item);
  }
  bool IsBonusByCharaID(int chara_id) const;

  /// Forgets the row and the master row.
  void Reflesh() { *this = JobData(); }

 private:
  /// Values of `is_end`.
  static constexpr int kIdle = 0;
  static constexpr int kFinished = 2;

  CachedRow<Master> masterJob;
};

/// A slot into which a character is put to work.
class JobColumnData : public RowView<Response::Job::Columns> {
 public:
  using RowView::RowView;

  int ColumnNo() const { return FieldOf(Data, &Row::no); }
  /// 0 for an empty slot.
  int SetCharaID() const { return FieldOf(Data, &Row::character_id); }
  bool IsOpen() const { return FieldOf(Data, &Row::is_open) == 1; }
  bool IsVip() const { return MasterColmun() && MasterColmun()->is_vip == 1; }
  Shared<Response::MasterJob::Columns> MasterColmun() const;

 private:
  CachedRow<Response::MasterJob::Columns> masterColumn;
};

/// What a collected job gave.
struct JobResultData : RowView<Response::JobResult> {
  using RowView::RowView;

  Array<Shared<Row::List>> Rewards() const { return FieldOf(Data, &Row::list); }
  int RewardLp() const { return FieldOf(Data, &Row::reward_lp); }
  /// The scenario to play after the result; 0 for none.
  int ScenarioID() const { return FieldOf(Data, &Row::scenario_id); }
};

}  // namespace TAVRO::Data
