#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"

namespace engine {
class ClipPlayer;
class Tween;
}  // namespace engine

namespace TAVRO::SceneBattle {

/// Freezes the battle's animations and the game's time while the pause is asked for: its tweens
/// and the clips that animate its pictures, even those that run in real time. Objects of the
/// ignore list keep theirs running. Going with the scene, it gives time back.
class BattlePauser : public BehaviourBase {
 public:
  static bool& IsPause();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Pause();
  void Resume();
  /// The clips on the pictures stop too, those that run in real time included.
  void PauseImageAnimations();
  bool IsIgnored(const Ref<GameObject>& object) const;

  std::vector<Ref<GameObject>> ignoreList;
  bool prevPauseState = false;
  std::vector<Ref<engine::Tween>> pausingTweeners;
  std::vector<Ref<engine::ClipPlayer>> pausingImageAnimations;
  FIELDS(BattlePauser, ignoreList)
};

}  // namespace TAVRO::SceneBattle
