/*
 * Keeps one CharaData per character id and works out bond progress from the player's row and the
 * master level table. Set merges new rows into the list that the lookups read. Entries cache the
 * master data they use, so they go on with old thresholds until ResetMaster is called.
 */
#include "data/characters/character_manager.h"

#include "data/store_support.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Data {

namespace {

KeyedList<CharaData>& Characters() { return Global<KeyedList<CharaData>>(); }

}  // namespace

RESET_ON_RESTART(Character, CharacterManager::Reset)

int CharaData::CharaNo() const {
  return FieldOf(MasterCharacter(), &Response::MasterCharacter::List::no);
}

Shared<Response::MasterCharacter::List> CharaData::MasterCharacter() const {
  return _masterCharacter.Get([&] { return CurrentMaster().GetCharacterFromId(CharaId()); });
}

Shared<Response::MasterLl> CharaData::MasterLl() const {
  // The cache holds a copy of the table record, which does not follow CurrentMaster.
  return _masterLl.Get([] {
    const Response::MasterLl& table = CurrentMaster().master_ll;
    return table.list.IsNull() ? nullptr : MakeShared<Response::MasterLl>(table);
  });
}

int CharaData::GetNeedExp(int level, bool is_prev) const {
  using Level = Response::MasterLl::List;
  const auto table = MasterLl();
  if (!table) return -1;
  const auto row = FindFirst(table->list, &Level::ll, level);
  if (!row) return 0;
  // With totals of 100 for level 2 and 300 for level 3, level 3 gives 300, or 200 from its start.
  // The inner call passes false, so the recursion ends after one step.
  return row->need_exp - (is_prev ? GetNeedExp(level - 1, false) : 0);
}

float CharaData::GetLlRatio() const {
  const int need = NeedExp();
  // A need of 0 or -1, from a missing row or table, must not become a divisor. With the totals
  // above, 150 points at level 3 give (150 - 100) / 200 = 0.25.
  return need < 1 ? 0 : std::clamp(static_cast<float>(RelativeLp()) / need, 0.0f, 1.0f);
}

void CharaData::ResetMaster() {
  _masterLl.Forget();
  _masterCharacter.Forget();
}

void CharacterManager::Set(const Response::Character& character) {
  for (const auto& row : NonNullRows(character.list)) {
    // Must come before Upsert, which gives the held entry the new row and so loses the old level.
    // A character not held yet reports no level-up.
    if (const auto held = GetById(row->id); held && row->ll > held->Ll()) {
      Util::Ad::Event::Manager::CharacterBondsLevelUP(row->id, held->Ll(), row->ll);
    }
    Characters().Upsert(row->id, row);
  }
}

const Rows<CharaData>& CharacterManager::All() { return Characters().All(); }

Shared<CharaData> CharacterManager::GetById(int charaId) { return Characters().Find(charaId); }

Shared<CharaData> CharacterManager::GetByNo(int charaNo) {
  return FindFirst(All(), &CharaData::CharaNo, charaNo);
}

void CharacterManager::SortByCharaNo() {
  // Sorts a copy, since All() returns a reference to the live list.
  Rows<CharaData> sorted = All();
  SortBy(sorted, &CharaData::CharaNo);
  Characters().Reorder(std::move(sorted));
}

void CharacterManager::Reset() { Characters().Clear(); }

void CharacterManager::ResetMaster() {
  for (const auto& character : All()) character->ResetMaster();
}

}  // namespace TAVRO::Data
