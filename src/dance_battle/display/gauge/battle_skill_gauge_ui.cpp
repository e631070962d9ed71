/*
 * Shows one dancer's skill gauge, lock state and buff icons. Init sets up the player's or enemy's
 * look once, and CharacterUI::Update then feeds the value, the lock check and the icon check every
 * frame. Because of that rhythm, the setters compare with the current state before they write.
 */
#include "dance_battle/display/gauge/battle_skill_gauge_ui.h"

#include <fmt/format.h>

#include "dance_battle/display/buffs/battle_buff_icon_ui.h"
#include "dance_battle/display/character/character_control.h"
#include "dance_battle/passive/influence.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/team/character_data_storage.h"
#include "engine/assets/resources.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleSkillGaugeUI)

namespace {

// Called every frame by the lock check, so the object is touched only when its state really
// changes.
void Switch(const Ref<GameObject>& object, bool on) {
  if (object->activeSelf() != on) BehaviourBase::SetActive(object, on);
}

bool Applies(SkillInfluence kind, int charaNo, bool deleteWait) {
  return PassiveSkillController::instance()->GetSkillInfluence(static_cast<int>(kind), true, -1,
                                                               charaNo, deleteWait) != 0;
}

}  // namespace

// The slider runs from empty to a maximum of 1 because it is fed a ratio. The tap hint is set here
// for both sides, and for the enemy it stays off, as CheckSkillLock returns early there.
void BattleSkillGaugeUI::Init(bool isPlayer, int charaNo) {
  skillGauge->maxValue = 1;
  SetActive(tapTextObj, isPlayer);
  SetActive(skillFillPlayerObj, isPlayer);
  SetActive(skillFillEnemyObj, !isPlayer);
  skillGauge->fillRect = (isPlayer ? skillFillPlayerObj : skillFillEnemyObj)->transform();
  SkillIconSet(isPlayer, charaNo);
}

// An empty slot or a picture that fails to load leaves the image as it was. Category 3 with skill
// 7 loads Battle/icon_skill_03_007.
void BattleSkillGaugeUI::SkillIconSet(bool isPlayer, int charaNo) {
  if (CharacterDataStorage::instance(isPlayer)->IsEmpty(charaNo)) return;
  const auto icon =
      PassiveSkillController::instance()->GetActiveSkillIconNoByChara(charaNo, isPlayer);
  const auto picture = Resources::Load<Texture>(
      fmt::format("Battle/icon_skill_{:02d}_{:03d}", icon.categoryNo, icon.skillNo));
  if (picture) SetTexture(skillIconImage, picture);
}

void BattleSkillGaugeUI::SetGaugeValue(float value) {
  if (skillGauge->value() != value) skillGauge->SetValueWithoutNotify(value);
}

// Needs a living ActiveSkillController; CharacterUI::Update returns before this call when there is
// none.
void BattleSkillGaugeUI::CheckSkillLock(bool isPlayer, int charaNo) {
  if (!isPlayer) return;
  const auto skills = ActiveSkillController::instance();
  // A counter block locks the gauge only while a skill started by the enemy is in use; skill block
  // and paralysis lock it at any time.
  const bool enemyActivation = skills->isUseSkill && !skills->isFirstPlayer;
  const bool locked = Applies(SkillInfluence::skillBlock, charaNo, true) ||
                      (enemyActivation && Applies(SkillInfluence::counterBlock, charaNo, false)) ||
                      Applies(SkillInfluence::paralysis, charaNo, true);
  Switch(tapTextObj, !locked);
  Switch(skillLoclObj, locked);
}

void BattleSkillGaugeUI::IconCheak() {
  const auto passive = PassiveSkillController::instance();
  for (size_t index = 0; index < iconDatas.size();) {
    const Ref<BattleBuffIconUI> icon = iconDatas[index];
    const auto& data = *icon->GetIconData();
    const int count = passive->CheckPassiveNumByIcon(data);
    // A resist icon goes when its own animation has ended, the others when no matching passive is
    // left.
    const bool gone = data.isResist ? icon->isResistAnimEnd : count == 0;
    if (!gone) {
      // With overlapNum 3 and two passives left, the icon is told to drop to 2; an equal count
      // changes nothing.
      if (!data.isResist && count < data.overlapNum) icon->OverlapDown(count);
      ++index;
      continue;
    }
    Destroy(icon->gameObject());
    iconDatas.erase(iconDatas.begin() + static_cast<long>(index));
    // The icon that moved up into this place is looked at in the next frame; the walk goes on
    // by index.
    ++index;
  }
}

// Hands over the turn function as it is now, so SetTurnFunc should come first.
void BattleSkillGaugeUI::CreateBuff(Shared<SkillBuffIconData> iconData) {
  BattleBuffIconUI::AddToRow(iconDatas, std::move(iconData), buffObj, rootObj, getTurnFunc);
}

void BattleSkillGaugeUI::BattleStartBoostAnim(bool isPlayer, int charaNo) {
  const auto boost = Character::CharacterControl::BoostSinAt(isPlayer, charaNo);
  if (!boost) return;
  if (*boost > 0) SetActive(boostObj, true);
  // Starts at 1, leaving entry 0 untouched. A boost of 2 shows entry 2 and hides the rest; a boost
  // of 0 hides them all.
  for (int sin = 1; sin < static_cast<int>(boostSinObjs.size()); ++sin)
    SetActive(boostSinObjs[sin]->gameObject(), sin == *boost);
}

}  // namespace TAVRO::SceneBattle::UI
