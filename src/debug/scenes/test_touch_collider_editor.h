#pragma once

#include "core/behaviour/behaviour_base.h"
#include "debug/developer_scenes.h"

namespace TAVRO::SceneTouch::Character {
class TouchCharacter;
class TouchLoader;
}  // namespace TAVRO::SceneTouch::Character

/// A developers' scene that sets up one touch character, so that its colliders can be looked at;
/// the kinds of body and collider being looked at are read by other tools through the statics.
class Test_TouchColliderEditor : public BehaviourBase {
 public:
  /// The kinds of the editor in the scene.
  static int ColliderType();
  static int BodyType();

 protected:
  void Start() override;

 private:
  Step Run();

  int charaId = 1;
  int bodyType = 1;
  int colliderType = 1;
  OptionalRef<TAVRO::SceneTouch::Character::TouchLoader> touchLoader;
  Ref<TAVRO::SceneTouch::Character::TouchCharacter> touchCharacter;
  FIELDS(Test_TouchColliderEditor, charaId, bodyType, colliderType, touchLoader, touchCharacter)
};
