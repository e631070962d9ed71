#pragma once

#include <string_view>

#include "core/behaviour/behaviour_singleton.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/events/pointer_handlers.h"

namespace TAVRO::SceneBattle::Character {

class CharacterControl;

/// Makes the dancers from the battle's dancer template.
class CharacterGenerator : public BehaviourSingleton<CharacterGenerator> {
 public:
  /// A dancer under `parent`, its tap area tagged as the parent is.
  static Ref<CharacterControl> CreateChara(const Ref<Transform>& parent);

  Ref<GameObject> characterPrefab;
  FIELDS(CharacterGenerator, characterPrefab)
};

/// Turns a tap on one of the player's dancers into a request for its skill.
class CharacterCollider : public BehaviourBase, public PointerClickHandler {
 public:
  static constexpr std::string_view kCenterTag = "Player_Pos_Center";
  static constexpr std::string_view kLeftTag = "Player_Pos_Left";
  static constexpr std::string_view kRightTag = "Player_Pos_Right";

  /// The position a tag stands for; -1 for any other tag.
  static int GetTouchCharaPos(std::string_view tag);
  void OnPointerClick(const PointerEventData& data) override;
};

/// A side's spot light.
class SpotLight : public UIBase {
 public:
  void SpotIn() { Play("Spot_In"); }
  void SpotOut() { Play("Spot_Out"); }

  OptionalRef<Animation> anim;
  FIELDS(SpotLight, anim)

 protected:
  void Start() override;

 private:
  void Play(std::string_view clip);
};

}  // namespace TAVRO::SceneBattle::Character
