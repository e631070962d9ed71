// How the rest of the game opens a touch visit, with the id of the suggestion to start in the
// suggestion store. The scene's own class (touch/scene/scene_touch.h) is for the visit itself.
#pragma once

#include "core/scene/scene_id.h"
#include "engine/render/texture.h"

namespace TAVRO::SceneTouch::Entry {

/// Opens the visit; when it ends, the game goes on to `next`.
void PlayTouchScene(SceneId next);
/// The stage curtain of the battle that led to the visit, its backdrop.
void SetBattleCurtainTexture(engine::Ref<engine::Texture> texture);

}  // namespace TAVRO::SceneTouch::Entry
