/*
 * Describes the jobs with their length, rewards and conditions, and apart from them the columns of
 * the job board. A job's conditions refer to other jobs and to scenarios by id, while a column has
 * its own conditions of level, count and VIP status.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// Part-time jobs, and what opens each column of the job board.
struct MasterJob : ResponseBase {
  struct List {
    using RewardItem = ItemCount;

    // Points back into the same table: job_id is another row's job, and need_count says how often
    // it is needed.
    struct NeedJob {
      int job_id = 0;
      int need_count = 0;
      FIELDS(NeedJob, job_id, need_count)
    };

    struct NeedScenaro {
      int scenario_id = 0;
      FIELDS(NeedScenaro, scenario_id)
    };

    struct Character {
      int character_id = 0;
      int is_good = 0;  ///< Whether the job suits the character.
      FIELDS(Character, character_id, is_good)
    };

    int job_id = 0;
    std::string job_title;
    std::string job_code;
    std::string detail;
    int reward_money = 0;
    // In seconds, so a job of an hour and a half has 5400.
    int need_sec = 0;
    Array<Shared<RewardItem>> reward_item;
    int max_character_count = 0;
    Array<Shared<NeedJob>> need_job;
    Array<Shared<NeedScenaro>> need_scenaro;
    Array<Shared<Character>> character;
    FIELDS(List, job_id, job_title, job_code, detail, reward_money, need_sec, reward_item,
           max_character_count, need_job, need_scenaro, character)
  };

  struct Columns {
    int no = 0;
    int need_lv = 0;
    int need_count = 0;
    int is_vip = 0;
    FIELDS(Columns, no, need_lv, need_count, is_vip)
  };

  Array<Shared<List>> list;
  // Not linked to particular jobs; a column is known by its no.
  Array<Shared<Columns>> columns;
  FIELDS(MasterJob, list, columns)
};

}  // namespace TAVRO::Network::Response
