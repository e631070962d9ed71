/*
 * Handles a story panel: it shows the lock while the part waits or its condition is unmet. A tap
 * on an open part loads nothing itself but leaves a flag, the part's id and the scene to load for
 * other code to act on.
 */
#include "quest/map/coma/scenario_coma.h"

#include "data/quests/scene_option.h"
#include "quest/map/coma_data_manager.h"

namespace TAVRO::SceneQuest::Coma {

COMPONENT(ScenarioComa)

void ScenarioComa::Initialize(PartType type, int id, MapType map, const Ref<Texture>& picture) {
  BaseComa::Initialize(type, id, map, picture);
  if (picture) SetTexture(lockObj.get(), picture);
  SetActiveLockObj();
}

void ScenarioComa::SetActiveLockObj() {
  if (lockObj) lockObj->gameObject()->SetActive(IsWaitingToOpen() || !CheckPartOpenRequirement());
}

void ScenarioComa::OnButton() {
  BaseComa::OnButton();
  // The tutorial's event runs before the lock is tested, so a tap on a closed part sets it off
  // too.
  RunTutorialTapEvent();
  if (!CheckPartOpenRequirement()) {
    StartCoroutine(CreateNextOpenRequireModal());
    return;
  }
  ComaDataManager::SetIsPushScenarioStartButton(true);
  SceneOption& option = Option();
  option.SavePlayScenaroInfo(MyID());
  option.toLoadScene = SceneOption::ToLoadScene::Adv;
}

}  // namespace TAVRO::SceneQuest::Coma
