#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The player's rank in an event, and the players in each band of ranks.
struct Ranking : ResponseBase {
  struct List {
    struct RankingList {
      int rank = 0;
      int player_id = 0;
      std::string name;
      int lv = 0;
      int point = 0;
      int icon_id = 0;
      int frame_id = 0;
      int is_vip = 0;
      std::string introduction;
      int friend_status = 0;  ///< Network::FriendStatus
      FIELDS(RankingList, rank, player_id, name, lv, point, icon_id, frame_id, is_vip, introduction,
             friend_status)
    };

    int no = 0;
    int rank_top = 0;
    int rank_bottom = 0;
    Array<Shared<RankingList>> ranking_list;
    FIELDS(List, no, rank_top, rank_bottom, ranking_list)
  };

  int rank = 0;
  Array<Shared<List>> list;
  FIELDS(Ranking, rank, list)
};

}  // namespace TAVRO::Network::Response
