#pragma once

#include "data/teams/team_data.h"

namespace TAVRO::Data {

/// The battle being prepared or fought. The battle's screens fill it before they ask for powers.
struct BattleContext {
  /// SinsType values.
  int mainSin = 0;
  std::vector<int> subSin;
  int useTeamNo = 0;
  bool isBossAverage = false;
  /// An id of the battle-type master; 0 for none.
  int battleType = 0;
};

/// The player's teams, and how the coming battle scales each card's parameters.
class TeamDataManager {
 public:
  static constexpr int RecommendedTeamNo = 0;

  /// Team numbers up to the record's maximum that were never saved become empty teams.
  static void SetTeam(const Response::Team& team_list);
  static const Rows<TeamData>& teamList();
  static int maxTeamNum();
  /// The server's team 0, or the last result of GetRecommended.
  static Shared<TeamData>& saveRecommendedTeam();
  /// The strongest team for the coming battle, led by `centerCharaId` unless that is 0.
  static Shared<TeamData> GetRecommended(int centerCharaId);

  /// Empties the team list only.
  static void Clear();
  /// Makes the listed teams pick up changed cards.
  static void Reset();

  static BattleContext& battle();
  /// The factor on a card's parameter of `sin`, where `type` is the card's rank for that sin.
  static float MagnificationAppealBySin(int sin, int type);
  static bool IsMatchSin(int sin);
  /// The battle's type goes by sin ranks.
  static bool isNewLogic();
  static bool IsBoost(const CardData& card, int sin);
  /// The sin of the card that gains most; 0 when none gains or the card is null.
  static int BoostSin(const Shared<CardData>& card);

  /// The factors of a sin rank; 1 when the master data has none.
  static float mainValue(int typeId);
  static float subValue(int typeId);
  static float otherValue(int typeId);
  static float main_sub_AverageValue(int typeId);
};

}  // namespace TAVRO::Data
