#pragma once

#include <array>
#include <optional>

#include "data/cards/card_data.h"
#include "net/master/master_battle.h"
#include "net/records/team.h"

namespace TAVRO::Data {

/// Three character cards and three memory cards: the player's, or an enemy's from the master data.
/// Card views and powers are worked out on first use and kept until Reset.
class TeamData {
 public:
  static constexpr int kSlotCount = 3;
  using PerSlot = std::array<int, kSlotCount>;
  using EnemyCharas = Shared<Response::MasterBattleStage::List::CharaIdList>;
  using EnemyMemories = Shared<Response::MasterBattleStage::List::MemoryIdList>;

  explicit TeamData(Shared<Response::Team::List> row = nullptr) : team(std::move(row)) {}

  /// Gives an enemy team its slots; the caller also clears `isPlayer`.
  void Set(EnemyCharas charas, EnemyMemories memories);

  /// One view per slot, null for an empty slot.
  Rows<CharaCardData>& chara();
  Rows<MemoryCardData>& memory();
  /// The character cards packed to the front; fills `sortNo`.
  const Rows<CharaCardData>& sortedChara();

  /// Each character's own parameters plus an equal share of the memory cards', scaled for the
  /// battle being prepared. A team without character slots has powers of 0 here rather than none,
  /// which would break every caller that adds them up.
  const PerSlot& param();
  void ParamCalculation();
  /// The power of the character at a position of sortedChara.
  int GetSortedParam(int no);
  /// The sum of the powers as last calculated.
  int TotalPowers() const;
  int GetSinParam(int sin, bool useTeamDataSin);
  /// Some character gains from the battle's main sin or from one of its sub sins.
  bool isBoost();

  void Reset();
  void ResetSortChara() { _sortedChara.clear(); }

  /// Its slots hold master card ids; -1 or 0 is an empty slot.
  Shared<Response::Team::List> team;
  bool isPlayer = true;
  EnemyCharas charaIdList;
  EnemyMemories memoryIdList;
  /// The slot that each packed position came from, or -1.
  PerSlot sortNo = {-1, -1, -1};
  /// The glow stick chosen for each slot.
  PerSlot setCyalumes = {};

 private:
  Rows<CharaCardData> _chara;
  Rows<CharaCardData> _sortedChara;
  Rows<MemoryCardData> _memory;
  PerSlot _param = {};
  bool isCalculation = false;
};

}  // namespace TAVRO::Data
