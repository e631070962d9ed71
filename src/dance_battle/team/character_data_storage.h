#pragma once

#include "core/prelude.h"
#include "data/teams/team_data.h"

namespace TAVRO::SceneBattle {

/// One side's team in the battle, and the status values that every score is worked out from.
class CharacterDataStorage : public Component {
 public:
  static constexpr float battleParamCon = 0.012f;

  static Ref<CharacterDataStorage> player();
  static Ref<CharacterDataStorage> enemy();
  static Ref<CharacterDataStorage> instance(bool isPlayer) { return isPlayer ? player() : enemy(); }

  void Init(bool IsPlayer) { isPlayer = IsPlayer; }
  /// Built on first use and then kept.
  Shared<Data::TeamData> teamData();
  /// A paralysed dancer has 0 unless `noCheakPassice`; an empty position has 0.
  int GetCharaStatus(int charaPos, bool noCheakPassice);
  /// The team's status with each dancer's appeal influence, plus `rateChange` where given.
  int GetTeamStatus(const std::vector<int>* rateChange);
  int GetRandCharaId();
  /// Prefers the characters that carry a glow stick.
  int GetRandCharaId_priority();
  /// The player's battle team keeps no glow sticks.
  void ResetCyalume();
  /// The centre is paralysed, and so is each other position or it is empty.
  bool IsAllParalysed();
  /// The sorted position holds no card.
  bool IsEmpty(int charaPos);
  /// The character number of a card: its own, or the generic dancer of its attribute.
  static int CharaNumber(const Data::CardData& card, bool isPlayer);

  bool isPlayer = true;

 private:
  static Shared<Data::TeamData> PlayerBattleTeam();
  std::vector<int> CharaIds(bool onlyWithCyalume);

  Shared<Data::TeamData> team;
};

}  // namespace TAVRO::SceneBattle
