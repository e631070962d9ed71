#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "core/scene/scene_id.h"
#include "core/ui/ui_base.h"

namespace TAVRO::SceneBattle {

/// The plain game-over screen: what went wrong, a tip, and one OK.
class BattleGameoverUI : public UIBase {
 public:
  void Init(std::string tips);

  bool isEnd = false;
  bool isPlayingAnim = false;
  SceneId NextSceneId = SceneId::Max;

 protected:
  void Awake() override;

 private:
  Ref<Text> tipsLbl;
  Ref<Button> okButton;
  FIELDS(BattleGameoverUI, tipsLbl, okButton)
};

/// The way into the game-over screen after a lost battle.
class GameoverSystem : public BehaviourSingleton<GameoverSystem> {
 public:
  /// Shows the screen with the tip that this battle's report brought, if any.
  static void DoProcess();
  static bool IsFinished();
  static bool IsPlayingAnim();
  /// The app chosen on the screen; SceneId::Max for none.
  static SceneId nextSceneId();
  static void nextSceneId(SceneId id);

 private:
  Ref<BattleGameoverUI> gameoverUI;
  FIELDS(GameoverSystem, gameoverUI)
};

}  // namespace TAVRO::SceneBattle
