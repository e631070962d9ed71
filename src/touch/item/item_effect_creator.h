#pragma once

#include "core/behaviour/behaviour_base.h"
#include "core/behaviour/behaviour_singleton.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneTouch::ItemEffect {

/// Plays the effect of a special item where it was dropped: the whip's crack and the screen's
/// jolt.
class ItemEffectCreator : public BehaviourSingleton<ItemEffectCreator> {
 public:
  static constexpr std::string_view kWhipNoise = "Whip_Noize";

  static void CreateItemEffect(int specialType, const Ref<Transform>& parent, Vec3 position);
  /// True when no effect is recorded or it has stopped; a stopped one is then forgotten.
  static bool IsFinishSpecialItemEffect();

 private:
  OptionalRef<GameObject> whipEffect;
  OptionalRef<Animation> effectAnimation;
  Ref<Animation> specialItemEffectAnim;
  FIELDS(ItemEffectCreator, whipEffect, effectAnimation)
};

/// Every effect object removes itself two seconds after it appeared.
class ItemEffect : public BehaviourBase {
 public:
  static constexpr float kLifeSeconds = 2;

 protected:
  void Update() override;

 private:
  float age = 0;
};

}  // namespace TAVRO::SceneTouch::ItemEffect
