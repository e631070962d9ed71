/*
 * Fixes the heap's threshold for large blocks, and fills the scene list before loading the root
 * scene from it.
 */
#include "app/game.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/behaviour/game_object_extension.h"
#include "core/scene/scene_id.h"
#include "data/save/save_data.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int kLargestHeapBlock = 1 << 20;

}  // namespace

void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

void StartGame() {
  std::vector<std::string> names;
  // A name's position is its SceneId's number, which is how SceneRoot is found below.
  for (int index = 0; index < ToInt(SceneId::Max); ++index)
    names.push_back(EnumName(static_cast<SceneId>(index)));
  Scenes::SetBuildList(std::move(names));
  OrbisUtil::GameObjectExtension::SetEffectSetting(
      [] { return TAVRO::Data::SaveData::Instance().userData.IsEffect(); });
  Scenes::Load(ToInt(SceneId::SceneRoot));
}
