#pragma once

#include "data/rows.h"
#include "net/master/master_character.h"
#include "net/master/master_level.h"
#include "net/records/character.h"

namespace TAVRO::Data {

/// The player's bond with one character. Its gauge shows RelativeLp out of NeedExp.
class CharaData : public RowView<Response::Character::List> {
 public:
  using RowView::RowView;

  int CharaId() const { return FieldOf(Data, &Row::id); }
  int CharaNo() const;
  Shared<Response::MasterCharacter::List> MasterCharacter() const;
  /// The bond-level table, whose `need_exp` is cumulative; null without master data.
  Shared<Response::MasterLl> MasterLl() const;

  /// Bond points and bond level.
  int Lp() const { return FieldOf(Data, &Row::lp); }
  int Ll() const { return FieldOf(Data, &Row::ll); }

  /// The points at which the current level began.
  int PrevNeedExp() const { return std::max(0, GetNeedExp(Ll() - 1, false)); }
  int RelativeLp() const { return Lp() - PrevNeedExp(); }
  int NeedExp() const { return GetNeedExp(Ll(), true); }
  /// The points that complete a level, counted from the level's start when `is_prev`. 0 for a level
  /// that the table lacks, -1 without the table.
  int GetNeedExp(int level, bool is_prev) const;
  float GetLlRatio() const;

  void ResetMaster();

 private:
  CachedRow<Response::MasterLl> _masterLl;
  CachedRow<Response::MasterCharacter::List> _masterCharacter;
};

/// The player's bonds with the cast. An entry keeps its identity when a new row arrives.
class CharacterManager {
 public:
  static void Set(const Response::Character& character);
  static const Rows<CharaData>& All();
  static Shared<CharaData> GetById(int charaId);
  static Shared<CharaData> GetByNo(int charaNo);
  /// Puts the list in order of character number, which it keeps until rows of new characters come.
  static void SortByCharaNo();

  static void Reset();
  /// Call after master data has been loaded.
  static void ResetMaster();
};

}  // namespace TAVRO::Data
