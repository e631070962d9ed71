// The skill list as the battle's preparation and the team editor open it.
#include "core/animation/animation_ignore_time_scale.h"
#include "dance_battle/entry.h"
#include "dance_battle/skill_list/battle_skill_info_modal_ui.h"

namespace TAVRO::SceneBattle {

bool OpenTeamSkillList(const OptionalRef<GameObject>& skillInfoTemplate, bool isPlayer,
                       Shared<Data::TeamData> myTeam, Shared<Data::TeamData> enemyTeam,
                       Action<> onClose) {
  // A null template makes no copy, and a copy without the list component is destroyed again, so a
  // false return leaves no object behind and does not run onClose.
  const Ref<GameObject> made = skillInfoTemplate ? Instantiate(skillInfoTemplate) : nullptr;
  const auto list = made ? made->GetComponent<UI::BattleSkillInfoModalUI>() : nullptr;
  if (!list) {
    if (made) Destroy(made);
    return false;
  }
  made->name = skillInfoTemplate->name;
  // The copy is switched on before Init, so it shows even when the template is kept inactive.
  made->SetActive(true);
  list->Init(isPlayer, std::move(myTeam), std::move(enemyTeam), std::move(onClose));
  made->AddComponent<OrbisUtil::Animation::AnimationIgnoreTimeScale>();
  return true;
}

}  // namespace TAVRO::SceneBattle
