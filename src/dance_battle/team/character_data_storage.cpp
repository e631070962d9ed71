#include "dance_battle/team/character_data_storage.h"

#include "dance_battle/passive/influence.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_types.h"
#include "dance_battle/system/stage_data.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::SceneBattle {

COMPONENT(CharacterDataStorage)
namespace {

using Data::TeamDataManager;

struct EnemySlot;

}  // namespace

Ref<CharacterDataStorage> CharacterDataStorage::player() {
  return BattleChild<CharacterDataStorage>([](CharacterDataStorage& made) { made.Init(true); });
}

Ref<CharacterDataStorage> CharacterDataStorage::enemy() {
  return BattleChild<CharacterDataStorage, EnemySlot>(
      [](CharacterDataStorage& made) { made.Init(false); });
}

Shared<Data::TeamData> CharacterDataStorage::PlayerBattleTeam() {
  const int useTeamNo = TeamDataManager::battle().useTeamNo;
  if (useTeamNo == 0) return TeamDataManager::saveRecommendedTeam();
  // The team list is the server's: a row without its team record is passed over, not read.
  for (const auto& candidate : TeamDataManager::teamList())
    if (candidate && candidate->team && candidate->team->no == useTeamNo) return candidate;
  return nullptr;
}

Shared<Data::TeamData> CharacterDataStorage::teamData() {
  if (team) return team;
  if (isPlayer) {
    team = PlayerBattleTeam();
    if (!TeamDataManager::isNewLogic()) TeamDataManager::battle().isBossAverage = false;
    // A chosen team that is gone (deleted on another device) leaves an empty team rather than
    // none, which every reader of the team would dereference.
    if (!team) team = MakeShared<Data::TeamData>();
    team->ParamCalculation();
  } else {
    team = MakeShared<Data::TeamData>();
    team->isPlayer = false;
    // Master data may lack the part's stage row (the setting then stops at its error dialog):
    // the rival team stays empty rather than being read from no row.
    if (const auto& stage = BattleSystem::stageData().stage())
      team->Set(stage->chara_id_list, stage->memory_id_list);
  }
  team->ResetSortChara();
  return team;
}

bool CharacterDataStorage::IsEmpty(int charaPos) {
  const auto& sorted = teamData()->sortedChara();
  return charaPos < 0 || charaPos >= static_cast<int>(sorted.size()) || !sorted.at(charaPos);
}

bool CharacterDataStorage::IsAllParalysed() {
  const auto blocked = [&](int position) {
    return IsUnder(SkillInfluence::paralysis, isPlayer, position) ||
           (position != 0 && IsEmpty(position));
  };
  return blocked(0) && blocked(1) && blocked(2);
}

int CharacterDataStorage::GetCharaStatus(int charaPos, bool noCheakPassice) {
  if (!noCheakPassice && IsUnder(SkillInfluence::paralysis, isPlayer, charaPos)) return 0;
  if (IsEmpty(charaPos)) return 0;
  return static_cast<int>(static_cast<float>(teamData()->GetSortedParam(charaPos)) *
                          battleParamCon);
}

int CharacterDataStorage::GetTeamStatus(const std::vector<int>* rateChange) {
  int total = 0;
  const int count = static_cast<int>(teamData()->sortedChara().size());
  for (int position = 0; position < count; ++position) {
    const int appeal = Influence(SkillInfluence::appeal, isPlayer, position);
    const int rate =
        rateChange && position < static_cast<int>(rateChange->size()) ? (*rateChange)[position] : 0;
    total += (appeal + kPercent + rate) * GetCharaStatus(position, false) / kPercent;
  }
  return total;
}

int CharacterDataStorage::CharaNumber(const Data::CardData& card, bool isPlayer) {
  const int charaId = card.master().chara_id;
  if (!isPlayer && charaId == 0) return kGenericCharaBase + card.GoodSin();
  return charaId;
}

std::vector<int> CharacterDataStorage::CharaIds(bool onlyWithCyalume) {
  std::vector<int> ids;
  auto& slots = teamData()->chara();
  for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
    if (!slots.at(slot)) continue;
    const bool hasCyalume =
        slot < Data::TeamData::kSlotCount && teamData()->setCyalumes.at(slot) != 0;
    if (!onlyWithCyalume || hasCyalume) ids.push_back(CharaNumber(*slots.at(slot), isPlayer));
  }
  return ids;
}

int CharacterDataStorage::GetRandCharaId() {
  const std::vector<int> ids = CharaIds(false);
  // A team without cards has no one to speak: character 0, whose voice does not exist, rather
  // than a draw from an empty range.
  return ids.empty() ? 0 : ids[RandInt(0, static_cast<int>(ids.size()))];
}

int CharacterDataStorage::GetRandCharaId_priority() {
  const std::vector<int> preferred = CharaIds(true);
  if (preferred.empty()) return GetRandCharaId();
  return preferred[RandInt(0, static_cast<int>(preferred.size()))];
}

void CharacterDataStorage::ResetCyalume() {
  if (!isPlayer) return;
  if (const auto battleTeam = PlayerBattleTeam()) battleTeam->setCyalumes = {};
}

}  // namespace TAVRO::SceneBattle
