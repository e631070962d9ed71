/*
 * Holds the weekly quests with their rewards, the locations and the orders as three separate
 * tables. A quest refers to its location by `location_id`, while MasterTables finds locations by
 * `location_code` and orders by `order_id`.
 */
#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

struct MasterWeekQuest : ResponseBase {
  struct List {
    // Names an item but no amount.
    struct Reward {
      int item_id = 0;
      FIELDS(Reward, item_id)
    };

    int week_quest_id = 0;
    int week_no = 0;
    int location_id = 0;
    int difficulty_type = 0;
    int sin = 0;
    Array<Shared<Reward>> reward;
    FIELDS(List, week_quest_id, week_no, location_id, difficulty_type, sin, reward)
  };

  Array<Shared<List>> list;
  FIELDS(MasterWeekQuest, list)
};

/// Where weekly quests take place.
struct MasterLocation : ResponseBase {
  struct List {
    int location_id = 0;
    std::string location_code;
    std::string title;
    FIELDS(List, location_id, location_code, title)
  };

  Array<Shared<List>> list;
  FIELDS(MasterLocation, list)
};

/// What a weekly quest asks for.
struct MasterOrder : ResponseBase {
  struct List {
    int order_id = 0;
    std::string order_code;
    std::string title;
    FIELDS(List, order_id, order_code, title)

    std::string IconPathS() const { return "WeekQuest/icon_order_" + order_code + "_S.png"; }
    // Differs from the small icon only in the ending: code "abc" gives
    // "WeekQuest/icon_order_abc_L.png".
    std::string IconPathL_Normal() const { return "WeekQuest/icon_order_" + order_code + "_L.png"; }
    // Here "sp_" comes before the code, as in "WeekQuest/icon_order_sp_abc_L.png". The path is
    // only put together, with no test that such an image exists.
    std::string IconPathL_Sp() const { return "WeekQuest/icon_order_sp_" + order_code + "_L.png"; }
  };

  Array<Shared<List>> list;
  FIELDS(MasterOrder, list)
};

}  // namespace TAVRO::Network::Response
