/*
 * Yields the home scene's load tag, or an empty string when limited to the current scene and
 * another is showing.
 */
#include "ui_common/loading/load_tag_generator.h"

#include "core/scene/scene_manager.h"

namespace TAVRO::Common {

std::string LoadTagGenerator::GenerateTagByHome(bool currentscene_only) {
  using OrbisUtil::Scene::SceneManager;
  if (currentscene_only && SceneManager::CurrentSceneId() != SceneId::SceneHomeNew) return "";
  return TagNameHome;
}

}  // namespace TAVRO::Common
