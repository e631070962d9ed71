#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/passive_skill_controller.h"

namespace TAVRO::SceneBattle::UI {

class BattleBuffIconUI;

/// The row of the effects in force on a whole side, refreshed every frame from the passive engine.
class BattleBuffUI : public UIBase {
 public:
  using SkillBuffIconData = PassiveSkillController::SkillBuffIconData;

  /// The effect kind whose icon grows while the side's protection is used.
  static constexpr int kProtectionEffect = 12;

  void SetTurnFunc(Func<int> func) { getTurnFunc = std::move(func); }
  void Init();
  void CreateBuff(Shared<SkillBuffIconData> iconData);
  const std::vector<Ref<BattleBuffIconUI>>& Icons() const { return iconDatas; }

  Ref<GameObject> buffObj;
  Ref<Transform> rootObj;
  FIELDS(BattleBuffUI, buffObj, rootObj)

 private:
  Step CheckProc();
  void CheckIcons();

  bool isInit = false;
  std::vector<Ref<BattleBuffIconUI>> iconDatas;
  Func<int> getTurnFunc;
};

/// Carries a particle from a passive skill's bar to the icon it brings, in battle-clock time.
class BattlePosBuffEffectUI : public UIBase {
 public:
  void SetTimeFunc(Func<float> func) { getTimeFunc = std::move(func); }
  void CreateEffect(Shared<BuffSendData> sendData);

  std::vector<Ref<Transform>> passivePlayerPosObj;
  std::vector<Ref<Transform>> passiveEnemyPosObj;
  Ref<Transform> buffPlayerTeamPosObj;
  Ref<Transform> buffEnemyTeamPosObj;
  std::vector<Ref<Transform>> buffPlayerPosObj;
  std::vector<Ref<Transform>> buffEnemyPosObj;
  Ref<GameObject> effectPassiveSkill;
  Ref<GameObject> effectPassiveSkillResist;
  float useTime = 0.4f;
  FIELDS(BattlePosBuffEffectUI, passivePlayerPosObj, passiveEnemyPosObj, buffPlayerTeamPosObj,
         buffEnemyTeamPosObj, buffPlayerPosObj, buffEnemyPosObj, effectPassiveSkill,
         effectPassiveSkillResist, useTime)

 private:
  Step Flight(Shared<BuffSendData> sendData, int no);
  float Clock() const { return getTimeFunc ? getTimeFunc() : 0; }
  static void Arrived(int iconNo);
  /// The middle of a place's rectangle, where a flight leaves or lands.
  Vec3 LocalCentre(const Ref<Transform>& place) const;

  Func<float> getTimeFunc;
};

}  // namespace TAVRO::SceneBattle::UI
