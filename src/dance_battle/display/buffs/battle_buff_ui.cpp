#include "dance_battle/display/buffs/battle_buff_ui.h"

#include "dance_battle/display/buffs/battle_buff_icon_ui.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/system/battle_system.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleBuffUI)
COMPONENT(BattlePosBuffEffectUI)

void BattleBuffUI::Init() {
  isInit = true;
  StartCoroutine(CheckProc());
}

void BattleBuffUI::CreateBuff(Shared<SkillBuffIconData> iconData) {
  if (!isInit) Init();
  BattleBuffIconUI::AddToRow(iconDatas, std::move(iconData), buffObj, rootObj, getTurnFunc);
}

Step BattleBuffUI::CheckProc() {
  while (true) {
    co_await NextFrame();
    if (!gameObject()->activeInHierarchy()) co_return;
    CheckIcons();
  }
}

void BattleBuffUI::CheckIcons() {
  const auto passive = PassiveSkillController::instance();
  // The engine lives under the scene's root, which goes first when the scene is left mid-battle
  // (a restart after a network failure); the row beside it checks once more and finds none.
  if (!passive) return;
  std::erase_if(iconDatas, [&](const Ref<BattleBuffIconUI>& icon) {
    const auto& data = *icon->GetIconData();
    const int count = passive->CheckPassiveNumByIcon(data);
    const bool gone = data.isResist ? icon->isResistAnimEnd : count == 0;
    if (gone) {
      Destroy(icon->gameObject());
      return true;
    }
    if (data.isResist) return false;
    if (count < data.overlapNum) {
      icon->OverlapDown(count);
    } else if (data.effectId == kProtectionEffect) {
      icon->Protection(ScoreController::instance(data.isPlayer)->isUseProtection);
    }
    return false;
  });
}

// The plates and the icon places hang under other parents than the flight: their own local
// positions would put the particle elsewhere, so each is taken into the flight's space.
Vec3 BattlePosBuffEffectUI::LocalCentre(const Ref<Transform>& place) const {
  const Vec2 centre = place->rect().center();
  return transform()->InverseTransformPoint(place->TransformPoint({centre.x, centre.y, 0}));
}

void BattlePosBuffEffectUI::Arrived(int iconNo) {
  if (iconNo == 0) return;
  // A flight that lands as the scene is left mid-battle finds the engine, under the scene's root,
  // already gone.
  if (const auto passive = PassiveSkillController::instance())
    passive->canViewIconNo.push_back(iconNo);
}

void BattlePosBuffEffectUI::CreateEffect(Shared<BuffSendData> sendData) {
  if (!isActiveAndEnabled()) {
    Arrived(sendData->iconNo);
    return;
  }
  for (int no = 0; no < static_cast<int>(sendData->sendPos.size()); ++no)
    StartCoroutine(Flight(sendData, no));
}

Step BattlePosBuffEffectUI::Flight(Shared<BuffSendData> sendData, int no) {
  const float start = Clock();
  const bool resist = sendData->isResist();
  const Ref<GameObject> particle =
      Instantiate(resist ? effectPassiveSkillResist : effectPassiveSkill, transform());
  const auto& plates = sendData->isSendPlayer ? passivePlayerPosObj : passiveEnemyPosObj;
  const auto& target = sendData->sendPos.at(no);
  const auto& places = target.isPlayer ? buffPlayerPosObj : buffEnemyPosObj;
  const Ref<Transform> team = target.isPlayer ? buffPlayerTeamPosObj : buffEnemyTeamPosObj;
  const Ref<Transform> from = plates.at(sendData->sendNo);
  const Ref<Transform> to = target.isTeam ? team : places.at(target.charaPos);
  const Vec3 begin = LocalCentre(from);
  const Vec3 end = LocalCentre(to);
  SetActive(particle, true);
  // The clock stands still at 0 once the battle is over: the flight then lands at once.
  while (Clock() > start - useTime && Clock() > 0) {
    const float t = (start - Clock()) / useTime;
    particle->transform()->SetLocalPosition(
        {begin.x + (end.x - begin.x) * t, begin.y + (end.y - begin.y) * t, 0});
    co_await NextFrame();
  }
  particle->transform()->SetLocalPosition({end.x, end.y, 0});
  Arrived(sendData->iconNo);
  Destroy(particle);
}

}  // namespace TAVRO::SceneBattle::UI
