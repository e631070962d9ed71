#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/timed_rows.h"

namespace TAVRO::Network::Response {

/// What a finished battle gave.
struct BattleResult : ResponseBase {
  struct List {
    struct Reward {
      int id = 0;
      int count = 0;
      int special_drop_count = 0;
      FIELDS(Reward, id, count, special_drop_count)
    };

    using Fullcombo = ItemCount;
    using Rank = ItemCount;

    int hunt_boost_rate = 0;
    Array<Shared<Reward>> reward;
    Array<Shared<Fullcombo>> fullcombo;
    Array<Shared<Rank>> rank;
    int star = 0;
    int reward_money = 0;
    int reward_rp = 0;
    int reward_exp = 0;
    int reward_rp_vip = 0;
    FIELDS(List, hunt_boost_rate, reward, fullcombo, rank, star, reward_money, reward_rp,
           reward_exp, reward_rp_vip)
  };

  using Tips = TipRow;
  using Campaign = CampaignRow;

  int id = 0;
  std::string code;
  Array<Shared<List>> list;
  Array<Shared<Tips>> tips;
  Array<Shared<Campaign>> campaign;
  FIELDS(BattleResult, id, code, list, tips, campaign)

  /// Dropped event items count towards their event's hunt points.
  void Cache() const;
};

/// The battle in progress.
struct BattleSave : ResponseBase {
  struct UsedItem {
    int id = 0;
    int count = 0;
    FIELDS(UsedItem, id, count)
  };

  int id = 0;
  std::string code;
  int team_no = 0;
  Array<Shared<UsedItem>> used_item;
  int battle_cut = 0;
  int is_vip_mode = 0;
  FIELDS(BattleSave, id, code, team_no, used_item, battle_cut, is_vip_mode)
};

/// What a stage can give.
struct BattleStage : ResponseBase {
  struct Reward {
    struct List {
      int type = 0;
      int no = 0;
      int item_id = 0;
      FIELDS(List, type, no, item_id)
    };

    using Fullcombo = ItemCount;
    using Rank = ItemCount;

    Array<Shared<List>> list;
    Array<Shared<Fullcombo>> fullcombo;
    Array<Shared<Rank>> rank;
    FIELDS(Reward, list, fullcombo, rank)
  };

  Shared<Reward> reward = MakeShared<Reward>();
  FIELDS(BattleStage, reward)
};

struct Tips : ResponseBase {
  using List = TipRow;

  Array<Shared<List>> list;
  FIELDS(Tips, list)
};

/// Tests on the campaigns that a battle result reports.
struct CamplaginExtension {
  /// Needs both dates, and counts both as inside.
  static bool IsOpenCampaign(const BattleResult::Campaign& campaign);
};

}  // namespace TAVRO::Network::Response
