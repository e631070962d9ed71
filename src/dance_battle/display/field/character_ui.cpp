#include "dance_battle/display/field/character_ui.h"

#include "dance_battle/display/character/character_control.h"
#include "dance_battle/display/gauge/battle_skill_gauge_ui.h"
#include "dance_battle/passive/influence.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/tutorial/battle_tutorial_controller.h"

namespace TAVRO::SceneBattle::Character {

void CharacterUI::Init(int position, bool side) {
  charaNo = position;
  isPlayer = side;
  skillFulled = false;
  const bool hasCard = !CharacterDataStorage::instance(isPlayer)->IsEmpty(charaNo);
  if (!hasCard) BehaviourBase::SetActive(GaugeUI->gameObject(), false);
  CharaUI->isCharaExsit = hasCard;
}

void CharacterUI::SetTurnFunc(Func<int> func) { GaugeUI->SetTurnFunc(std::move(func)); }

void CharacterUI::Update() {
  // The controllers live under the scene's root, which goes first when the scene is left
  // mid-battle (a restart after a network failure); the fields beside it update once more.
  const auto skills = ActiveSkillController::instance();
  if (charaNo < 0 || !skills) return;
  const float ratio = skills->RemainingRatio(charaNo, isPlayer);

  if (!skillFulled) {
    GaugeUI->SetGaugeValue(ratio);
    if (ratio >= 1) {
      CharaUI->SetSkillFull(true);
      GaugeUI->SetSkillFull(true);
      skillFulled = true;
      if (isPlayer) BattleSoundSystem::PlaySE(Util::Sound::SeId::battle009);
    }
  } else {
    WhileFull(ratio);
  }
  GaugeUI->CheckSkillLock(isPlayer, charaNo);
  GaugeUI->IconCheak();
}

void CharacterUI::WhileFull(float ratio) {
  // Unmarked as soon as it is below full, not only once empty: a gauge an effect has lowered
  // would otherwise keep showing full and glowing ready while every tap on it is refused.
  if (ratio < 1) {
    CharaUI->SetSkillFull(false);
    GaugeUI->SetSkillFull(false);
    skillFulled = false;
  }
  const auto tutorial = BattleTutorialController::instance();
  if (tutorial->IsTutorial && isPlayer && CharaUI->IsEnabledSkillAnimation()) {
    tutorial->SetCharaRect(GaugeUI->GetRect(), charaNo);
    tutorial->SkillGaugeStep();
  }
  if (Influence(SkillInfluence::autoSkill, isPlayer, charaNo) == 0) return;
  const auto position = static_cast<CharaPosition>(charaNo);
  isPlayer ? BattleSystem::PlaySkill(position) : BattleSystem::EnemySkill(position);
}

}  // namespace TAVRO::SceneBattle::Character
