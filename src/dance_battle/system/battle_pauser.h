#pragma once

#include <vector>

#include "core/behaviour/behaviour_base.h"

namespace engine {
class Tween;
}

namespace TAVRO::SceneBattle {

/// Freezes the battle's animations and the game's time while the pause is asked for. Objects of
/// the ignore list keep their tweens running. Going with the scene, it gives time back.
class BattlePauser : public BehaviourBase {
 public:
  static bool& IsPause();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Pause();
  void Resume();
  bool IsIgnored(const Ref<GameObject>& object) const;

  std::vector<Ref<GameObject>> ignoreList;
  bool prevPauseState = false;
  std::vector<Ref<engine::Tween>> pausingTweeners;
  FIELDS(BattlePauser, ignoreList)
};

}  // namespace TAVRO::SceneBattle
