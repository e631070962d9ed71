#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/passive_skill_controller.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::SceneBattle::UI {

class BattleBuffIconUI;

/// The widget under a dancer: its active skill's icon, the gauge that fills toward the skill with
/// its ready glow, the tap hint and lock mark of the player's side, the buffs on this one dancer
/// and the attribute boost shown at the start.
class BattleSkillGaugeUI : public UIBase {
 public:
  using SkillBuffIconData = PassiveSkillController::SkillBuffIconData;

  void Init(bool isPlayer, int charaNo);
  void SkillIconSet(bool isPlayer, int charaNo);
  void SetTurnFunc(Func<int> func) { getTurnFunc = std::move(func); }
  void SetGaugeValue(float value);
  void SetSkillFull(bool active) { SetActive(skillFullObj, active); }
  void CheckSkillLock(bool isPlayer, int charaNo);
  void IconCheak();
  void CreateBuff(Shared<SkillBuffIconData> iconData);
  Ref<Transform> GetRect() const { return tutorialRect; }
  void BattleStartBoostAnim(bool isPlayer, int charaNo);

  /// The buffs shown, in the order they came.
  const std::vector<Ref<BattleBuffIconUI>>& Icons() const { return iconDatas; }

  Ref<Slider> skillGauge;
  Ref<GameObject> skillFullObj;
  Ref<GameObject> tapTextObj;
  Ref<Text> tapText;
  Ref<GameObject> skillFillPlayerObj;
  Ref<GameObject> skillFillEnemyObj;
  Ref<GameObject> buffObj;
  Ref<Transform> rootObj;
  Ref<GameObject> skillLoclObj;
  Ref<Transform> tutorialRect;
  Ref<RawImage> skillIconImage;
  Ref<GameObject> boostObj;
  std::vector<Ref<Animation>> boostSinObjs;
  FIELDS(BattleSkillGaugeUI, skillGauge, skillFullObj, tapTextObj, tapText, skillFillPlayerObj,
         skillFillEnemyObj, buffObj, rootObj, skillLoclObj, tutorialRect, skillIconImage, boostObj,
         boostSinObjs)

 private:
  std::vector<Ref<BattleBuffIconUI>> iconDatas;
  Func<int> getTurnFunc;
};

}  // namespace TAVRO::SceneBattle::UI
