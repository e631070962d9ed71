#include "dance_battle/ui/battle_cut_in_skill_ui.h"

#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "engine/base/format.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleCutInSkillUI)

void BattleCutInSkillUI::Init(const CutInData& cutInData) {
  SetText(skillNameLbl, Format(std::string(SkillNameFormat), cutInData.skillname, cutInData.level));
  if (skillScoreLbl) SetText(skillScoreLbl, Format("{0}", cutInData.score));
  isPlayer = cutInData.isPlayer;
  charaNo = cutInData.charaNo;
  SetActive(counterObj, cutInData.isCounter);
  const bool hasPassive = cutInData.passiveSkillId >= 1;
  SetActive(skillInfoObj, hasPassive);
  if (hasPassive) {
    const auto passive = PassiveSkillController::instance();
    const auto icon = passive ? passive->GetActiveSkillIconNoByChara(charaNo, isPlayer)
                              : PassiveSkillController::IconNo{};
    SetText(skillInfoText,
            PassiveSkillController::GetPassiveSkillEffectName(icon.categoryNo, icon.skillNo));
  }
  BattleSoundSystem::PlaySE(cutInData.isCounter ? Util::Sound::SeId::battle015
                                                : Util::Sound::SeId::battle014);
  StartCoroutine(AnimStart());
}

Step BattleCutInSkillUI::AnimStart() { co_return; }

Step BattleCutInSkillUI::OutAnim() {
  Destroy(gameObject());
  co_return;
}

}  // namespace TAVRO::SceneBattle::UI
