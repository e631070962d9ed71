#include "app/game.h"

#include "core/behaviour/game_object_extension.h"
#include "core/scene/scene_id.h"
#include "data/save/save_data.h"
#include "engine/scene/scenes.h"

void StartGame() {
  std::vector<std::string> names;
  for (int index = 0; index < ToInt(SceneId::Max); ++index)
    names.push_back(EnumName(static_cast<SceneId>(index)));
  Scenes::SetBuildList(std::move(names));
  OrbisUtil::GameObjectExtension::SetEffectSetting(
      [] { return TAVRO::Data::SaveData::Instance().userData.IsEffect(); });
  Scenes::Load(ToInt(SceneId::SceneRoot));
}
