#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "core/scene/scene_id.h"

namespace TAVRO::SceneBattle {

namespace UI {
class BattleGameoverUI;
}

/// The way into the game-over screen after a lost battle.
class GameoverSystem : public BehaviourSingleton<GameoverSystem> {
 public:
  /// Shows the screen with the tips that this battle's report brought, if any.
  static void DoProcess();
  static bool IsFinished();
  static bool IsPlayingAnim();
  /// The app chosen on the screen; SceneId::Max for none.
  static SceneId nextSceneId();
  static void nextSceneId(SceneId id);

 private:
  Ref<UI::BattleGameoverUI> gameoverUI;
  FIELDS(GameoverSystem, gameoverUI)
};

}  // namespace TAVRO::SceneBattle
