/*
 * Holds the skill tables of the master data as plain rows: active skills, their spoken texts and
 * passive skills. In the two skill tables an id alone does not pick out a row, since it comes back
 * for each level; id and level together do. The type columns are plain ints, and MasterTables
 * carries all three tables in its reply.
 */
#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// One row for each level of each skill.
struct MasterActiveSkill : ResponseBase {
  struct List {
    int active_skill_id = 0;
    int level = 0;
    float necessary_time = 0;  ///< Seconds to charge.
    int skill_type = 0;
    int skill_value = 0;
    // Spelt this way in FIELDS too, so a rename has to change both.
    int skill_raito = 0;
    std::string skill_name;
    int passive_skill_id = 0;
    FIELDS(List, active_skill_id, level, necessary_time, skill_type, skill_value, skill_raito,
           skill_name, passive_skill_id)
  };

  Array<Shared<List>> list;
  FIELDS(MasterActiveSkill, list)
};

/// The lines spoken with a skill.
struct MasterActiveSkillText : ResponseBase {
  struct List {
    int active_skill_text_id = 0;
    int text_type = 0;
    std::string text;
    FIELDS(List, active_skill_text_id, text_type, text)
  };

  Array<Shared<List>> list;
  FIELDS(MasterActiveSkillText, list)
};

/// One row for each level of each skill. Times are in seconds.
struct MasterPassiveSkill : ResponseBase {
  struct List {
    // Numbers wrapped in two layers: the values 3 and 7 sit in `list` as two rows, each with its
    // own `value`.
    struct ConditionValue {
      // Inside ConditionValue, `List` means this inner row and not the passive skill's row around
      // it.
      struct List {
        int value = 0;
        FIELDS(List, value)
      };

      Array<Shared<List>> list;
      FIELDS(ConditionValue, list)
    };

    using ConditionTriggerValue = ConditionValue;

    int passive_skill_id = 0;
    std::string name;
    std::string info;
    std::string long_info;
    int level = 0;
    int probability = 0;
    int value = 0;
    float effect_time = 0;
    int condition_target_type = 0;
    int condition_type = 0;
    // Starts as an empty wrapper instead of null, so a freshly made row can be read through the
    // pointer. The `list` inside still needs its own test.
    Shared<ConditionValue> condition_value = MakeShared<ConditionValue>();
    Shared<ConditionTriggerValue> condition_trigger_value = MakeShared<ConditionTriggerValue>();
    int trigger_type = 0;
    int trigger_value = 0;
    int reuse_type = 0;
    float run_time = 0;
    int effect_type = 0;
    int end_type = 0;
    int target_num = 0;
    int target_max_num = 0;
    int target_select_type = 0;
    int target_team = 0;
    int condition_target_value = 0;
    FIELDS(List, passive_skill_id, name, info, long_info, level, probability, value, effect_time,
           condition_target_type, condition_type, condition_value, condition_trigger_value,
           trigger_type, trigger_value, reuse_type, run_time, effect_type, end_type, target_num,
           target_max_num, target_select_type, target_team, condition_target_value)
  };

  Array<Shared<List>> list;
  FIELDS(MasterPassiveSkill, list)
};

}  // namespace TAVRO::Network::Response
