#pragma once

#include "devserver/api/call.h"
#include "net/records/job.h"

namespace devserver {

/// The player's jobs and work slots. `timePercent` scales every job's time, for plays and tests
/// that cannot wait for it: 100 is the master's own.
struct Jobs {
  static constexpr std::string_view kDocument = "jobs";
  using Row = Response::Job::List;
  using Column = Response::Job::Columns;
  /// Values of `is_end`.
  static constexpr int kIdle = 0, kWorking = 1, kFinished = 2;

  Array<Shared<Row>> list;
  Array<Shared<Column>> columns;
  int timePercent = 100;
  FIELDS(Jobs, list, columns, timePercent)

  int TotalCount() const {
    int total = 0;
    for (const auto& row : list) total += row->count;
    return total;
  }
  bool IsBusy(int characterId) const {
    return list.Any([&](auto& row) {
      return row->is_end != kIdle &&
             row->character.Any([&](auto& chara) { return chara->character_id == characterId; });
    });
  }
};

}  // namespace devserver
