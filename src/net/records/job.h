/*
 * Describes the job board and what a finished job pays. Job carries the jobs and the board's
 * columns side by side, and JobResult carries the gains as item rows, character rows and single
 * values. Flags such as is_open and is_end are plain ints with no helper methods, so callers
 * compare them themselves.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The part-time jobs, and the columns of the job board.
struct Job : ResponseBase {
  struct List {
    using Character = CharacterRow;
    /// What unlocks the job. `access_type` is a JobTargetType.
    using Access = AccessRow;

    int job_id = 0;
    int count = 0;
    Array<Shared<Character>> character;
    std::string end;
    int is_open = 0;
    Array<Shared<Access>> access;
    int is_end = 0;
    FIELDS(List, job_id, count, character, end, is_open, access, is_end)

    DATE_PROPERTY(End, end)
  };

  struct Columns {
    int no = 0;
    int character_id = 0;
    int is_open = 0;
    FIELDS(Columns, no, character_id, is_open)
  };

  int count = 0;
  Array<Shared<List>> list;
  Array<Shared<Columns>> columns;
  FIELDS(Job, count, list, columns)

  void Cache() const;
};

struct JobResult : ResponseBase {
  using List = ItemGain;

  struct Character {
    int character_id = 0;
    int reward_lp = 0;
    FIELDS(Character, character_id, reward_lp)
  };

  Array<Shared<List>> list;
  Array<Shared<Character>> character;
  // Separate from the reward_lp inside each Character row; take care which of the two is read.
  int reward_lp = 0;
  int scenario_id = 0;
  FIELDS(JobResult, list, character, reward_lp, scenario_id)

  void Cache() const;
};

}  // namespace TAVRO::Network::Response
