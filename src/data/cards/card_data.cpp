#include "data/cards/card_data.h"

#include "data/cards/card_data_manager.h"
#include "data/cards/sins.h"
#include "data/store_support.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::Data {

namespace {

Shared<PassiveSkillData> PassiveAtLevel(int id, int level) {
  auto skill = MakeShared<PassiveSkillData>();
  skill->Set(id, level);
  return skill;
}

Shared<PassiveSkillData> PassiveAtLevelOrFirst(int id, int level) {
  const auto skill = PassiveAtLevel(id, level);
  return skill->passiveSkill ? skill : PassiveAtLevel(id, 1);
}

}  // namespace

void PassiveSkillData::Set(int ID, int level) {
  passiveSkill = FindFirst(CardDataManager::masterPassiveSkill().list, [&](const auto& skill) {
    return skill.passive_skill_id == ID && skill.level == level;
  });
}

int CardData::totalParam() const {
  int total = 0;
  for (int sin : kAllSins) total += Sins::Param(row(), sin);
  return total;
}

int CardData::ParamInBattle(int sin) const {
  const float rate = TeamDataManager::MagnificationAppealBySin(sin, Sins::Rank(master(), sin));
  return static_cast<int>(rate * static_cast<float>(Sins::Param(row(), sin)));
}

int CardData::totalParam_useTeamDataSin() const {
  int total = 0;
  for (int sin : kAllSins) total += ParamInBattle(sin);
  return total;
}

int CardData::GetLevelParam(int sin, int level) const {
  return CardDataManager::LevelBaseParam(Sins::BaseParam(master(), sin),
                                         Sins::MaxParam(master(), sin), level, master().rarity);
}

void CardData::UseMovieStill(int imageNo, bool isEnd) {
  if (imageNo != movieStillImageNo || imageNo != row().image_no) {
    if (isEnd) return;
    _useMovieStillNum = 0;
    movieStillImageNo = imageNo;
  }
  _useMovieStillNum += isEnd ? -1 : 1;
}

int CardData::GetUseMovieStillNum(int imageNo) const {
  return imageNo == row().image_no ? _useMovieStillNum : 0;
}

int CharaCardData::GoodSin() const {
  using enum Network::SinsType;
  for (const auto sin : {lust, greed, wrath, sloth, pride, envy, glutony}) {
    if (Sins::Rank(master(), ToInt(sin)) == 1) return ToInt(sin);
  }
  return Sins::Strongest(master());
}

const Shared<Response::MasterCharaCard::List>& CharaCardData::master_charaCard() const {
  return _master_charaCard.Get([&] { return CurrentMaster().GetCharaCard(charaCard->card_id); });
}

Shared<PassiveSkillData> CharaCardData::passive() const {
  return _passive.Get([&] {
    return PassiveAtLevelOrFirst(master_charaCard()->passive_skill_id, charaCard->skill_level);
  });
}

Shared<Response::MasterActiveSkill::List> CharaCardData::active() const {
  return _active.Get([&] {
    return FindFirst(CardDataManager::masterActiveSkill().list, [&](const auto& skill) {
      return skill.active_skill_id == master_charaCard()->active_skill_id &&
             skill.level == charaCard->skill_level;
    });
  });
}

const Rows<Response::MasterActiveSkillText::List>& CharaCardData::activeText() const {
  if (!_activeText) {
    _activeText = FilterRows(CardDataManager::masterActiveSkillText().list, [&](const auto& text) {
      return text.active_skill_text_id == master_charaCard()->active_skill_text_id;
    });
  }
  return *_activeText;
}

Shared<PassiveSkillData> CharaCardData::passive_inActive() const {
  if (!active()) return nullptr;
  return _passive_inActive.Get(
      [&] { return PassiveAtLevelOrFirst(active()->passive_skill_id, charaCard->skill_level); });
}

void CharaCardData::Reset() {
  _master_charaCard.Forget();
  _passive.Forget();
  _active.Forget();
  _activeText.reset();
  _passive_inActive.Forget();
}

int MemoryCardData::GoodSin() const { return Sins::Strongest(master()); }

const Shared<Response::MasterMemoryCard::List>& MemoryCardData::master_memoryCard() const {
  return _master_memoryCard.Get([&] { return CurrentMaster().GetMemoryCard(memoryCard->card_id); });
}

Shared<PassiveSkillData> MemoryCardData::passive() const {
  return _passive.Get([&] {
    return PassiveAtLevel(master_memoryCard()->passive_skill_id, memoryCard->skill_level);
  });
}

void MemoryCardData::Reset() {
  _master_memoryCard.Forget();
  _passive.Forget();
}

}  // namespace TAVRO::Data
