/*
 * Passes both calls straight to the scene class, so callers need not include that class's header.
 */
#include "touch/entry.h"

#include "touch/scene/scene_touch.h"

namespace TAVRO::SceneTouch::Entry {

void PlayTouchScene(SceneId next) { SceneTouch::PlayTouchScene(next); }

void SetBattleCurtainTexture(engine::Ref<engine::Texture> texture) {
  SceneTouch::SetBattleCurtainTexture(std::move(texture));
}

}  // namespace TAVRO::SceneTouch::Entry
