#pragma once

#include <optional>

#include "data/rows.h"
#include "net/master/master_card.h"
#include "net/master/master_skill.h"
#include "net/records/card.h"

namespace TAVRO::Data {

/// One passive skill at one level.
struct PassiveSkillData {
  /// `passiveSkill` becomes null when the master data lacks that level.
  void Set(int ID, int level);
  void Reset() { passiveSkill = nullptr; }

  Shared<Response::MasterPassiveSkill::List> passiveSkill;
};

/// What character cards and memory cards share. Every card in the store has a master row; a view of
/// an unowned card may lack one, and then whatever needs it throws.
class CardData {
 public:
  virtual ~CardData() = default;

  virtual Response::OwnedCard& row() const = 0;
  /// Throws when there is none.
  virtual const Response::MasterCard& master() const = 0;
  /// The card's main sin.
  virtual int GoodSin() const = 0;

  int maxLevel() const { return row().max_level; }
  bool IsMaxRank() const { return row().rank == master().rarity; }
  int totalParam() const;
  /// One parameter, scaled for the battle being prepared.
  int ParamInBattle(int sin) const;
  int totalParam_useTeamDataSin() const;
  int GetLevelParam(int sin, int level) const;

  /// Counts the widgets that show the card's animated still, so that the last one can unload it.
  void UseMovieStill(int imageNo, bool isEnd);
  int GetUseMovieStillNum(int imageNo) const;

 private:
  int _useMovieStillNum = 0;
  int movieStillImageNo = 0;
};

class CharaCardData final : public CardData {
 public:
  explicit CharaCardData(Shared<Response::CharaCard::List> row) : charaCard(std::move(row)) {}

  Response::OwnedCard& row() const override { return *charaCard; }
  const Response::MasterCard& master() const override { return *master_charaCard(); }
  int GoodSin() const override;

  const Shared<Response::MasterCharaCard::List>& master_charaCard() const;
  /// At the card's skill level, or at level 1 when the master data lacks that one.
  Shared<PassiveSkillData> passive() const;
  /// At the card's skill level; null when there is none.
  Shared<Response::MasterActiveSkill::List> active() const;
  const Rows<Response::MasterActiveSkillText::List>& activeText() const;
  /// The passive skill that the active skill carries; null without an active skill.
  Shared<PassiveSkillData> passive_inActive() const;
  /// Forgets everything taken from the master data.
  void Reset();

  const Shared<Response::CharaCard::List> charaCard;

 private:
  CachedRow<Response::MasterCharaCard::List> _master_charaCard;
  CachedRow<PassiveSkillData> _passive;
  CachedRow<Response::MasterActiveSkill::List> _active;
  mutable std::optional<Rows<Response::MasterActiveSkillText::List>> _activeText;
  CachedRow<PassiveSkillData> _passive_inActive;
};

class MemoryCardData final : public CardData {
 public:
  explicit MemoryCardData(Shared<Response::MemoryCard::List> row) : memoryCard(std::move(row)) {}

  Response::OwnedCard& row() const override { return *memoryCard; }
  const Response::MasterCard& master() const override { return *master_memoryCard(); }
  int GoodSin() const override;

  const Shared<Response::MasterMemoryCard::List>& master_memoryCard() const;
  /// At the card's skill level only.
  Shared<PassiveSkillData> passive() const;
  /// Forgets everything taken from the master data.
  void Reset();

  const Shared<Response::MemoryCard::List> memoryCard;

 private:
  CachedRow<Response::MasterMemoryCard::List> _master_memoryCard;
  CachedRow<PassiveSkillData> _passive;
};

}  // namespace TAVRO::Data
