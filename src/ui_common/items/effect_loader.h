#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Effect {

/// The textures of particle effects inside screens, from the server's pictures "Effect/<name>".
class EffectLoader : public BehaviourSingleton<EffectLoader> {
 public:
  /// Puts the texture on the material of the object's own particle system and of every active
  /// particle system below it that has one. Nothing happens, and no callback comes, when the
  /// object has no particle system with a material of its own, or when the picture fails.
  static void LoadTexture(Ref<GameObject> particle, std::string textureName,
                          Action<> callback = nullptr);
};

}  // namespace TAVRO::Common::Effect
