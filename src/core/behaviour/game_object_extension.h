#pragma once

#include "core/behaviour/layer.h"

namespace OrbisUtil {

class GameObjectExtension {
 public:
  /// Also for every object below it.
  static void SetLayer(const Ref<GameObject>& object, int layer);
  static void SetLayer(const Ref<GameObject>& object, Layer layer) {
    SetLayer(object, ToInt(layer));
  }

  /// With the player's effects setting off, destroys the objects of the particle systems on the
  /// object and below it, inactive ones too.
  static void RemoveParticlesInChilren(const Ref<GameObject>& object);

  /// The effects setting belongs to the player's settings, which app/ hands in with this. Until
  /// then effects are on.
  static void SetEffectSetting(bool (*isOn)());
};

}  // namespace OrbisUtil
