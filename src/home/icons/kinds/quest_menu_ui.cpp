/*
 * Opens the quest scene, with an exception to the base's rule that a tap on the current scene's
 * icon does nothing.
 */
#include "home/icons/kinds/quest_menu_ui.h"

#include "core/scene/scene_manager.h"
#include "data/quests/scene_option.h"
#include "engine/scene/scenes.h"
#include "events/entry.h"
#include "home/icons/kinds/menu_icon_kind.h"
#include "title/entry.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(QuestMenuUI)
MENU_ICON_KIND(Quest, QuestMenuUI)

QuestMenuUI::QuestMenuUI() {
  loadSceneId = SceneId::SceneQuest;
  splashTexType = ToInt(SplashScreen::TextureType::QUEST);
}

bool QuestMenuUI::LoadScene() {
  using SceneQuest::SceneOption;
  // Set before the branch, so it holds on both paths.
  SceneQuest::Option().isFromHomeOrLauncher = true;
  const bool onQuest = OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneQuest;
  const bool reopen = SceneQuest::UI::Event::EventTopModalSetting::IsOpenEventTopModal() ||
                      SceneOption::IsCanLoadMainQuest();
  // The base would refuse here because the quest scene is already current, so the reopening below
  // calls OpenAppScene directly.
  if (!onQuest || !reopen) return MenuIconBase::LoadScene();
  OpenAppScene();
  return true;
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
