#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// The experience that leads from level `lv` to the next.
struct LevelStep {
  int lv = 0;
  int need_exp = 0;
  FIELDS(LevelStep, lv, need_exp)
};

struct MasterCardLv : ResponseBase {
  using List = LevelStep;

  Array<Shared<List>> list;
  int normal_parameter_cap = 0;  ///< Percent of a card's growth reached at level rarity x 10.
  FIELDS(MasterCardLv, list, normal_parameter_cap)

  /// The experience at which level `rank` starts; 0 past the table. Sorts the rows.
  int GetTotalNeedExpToPrevRank(int rank) const;
  /// How far `totalRp` is into level `rank`. False, with 0, when it falls short of that level.
  bool TryGetRankDifferenceRp(int rank, int totalRp, int& result) const;
};

struct MasterPlayerLv : ResponseBase {
  using List = LevelStep;

  Array<Shared<List>> list;
  FIELDS(MasterPlayerLv, list)

  // As in MasterCardLv.
  int GetTotalNeedExpToPrevRank(int rank) const;
  bool TryGetRankDifferenceRp(int rank, int totalRp, int& result) const;
};

/// Bond levels.
struct MasterLl : ResponseBase {
  struct List {
    int ll = 0;
    int need_exp = 0;
    FIELDS(List, ll, need_exp)
  };

  Array<Shared<List>> list;
  FIELDS(MasterLl, list)

  /// The sum of `need_exp` over the levels below `ll`.
  int GetTotalLp(int ll) const;
};

}  // namespace TAVRO::Network::Response
