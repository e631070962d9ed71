#pragma once

#include <map>

#include "core/scene/scene_base.h"
#include "dance_battle/entry.h"
#include "engine/reflect/enum.h"

namespace TAVRO::SceneBattle {

class IBattleSequence;

/// The dance battle's scene. It drives the battle as ten states, one current at a time, each of
/// which ends itself by asking for the next.
class SceneBattle : public OrbisUtil::Scene::SceneBase {
 public:
  NESTED_ENUM(BattleState, None = -1, BattleSetting = 0, BattleStart = 1, BattleMain = 2,
              BattleEnd = 3, BattleResult = 4, BattleMeeting = 5, BattleTips = 6, BattleToScene = 7,
              BattleGameOver = 8, BattleResumeMeeting = 9)

  static SceneOption& Option() { return CurrentOption(); }
  /// The loading overlay over a still of the screen.
  static Step SceneLoadingDisplay();

  /// Switches states; a switch in progress is given up for this one.
  void NextSequence(BattleState next);
  void SetCamera2DBlur(bool enabled);
  void ToTouchScene();
  bool isNextSequence = false;
  Ref<IBattleSequence> currentSeq;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Step StartScene();
  Step SequenceProc();
  Step NextSequenceProc(BattleState next);

  std::map<BattleState, Ref<IBattleSequence>> battleSeqs;
  Coroutine sequenceProc;
  Coroutine nextSequenceProc;
  OptionalRef<Component> camera2DBlur;
  FIELDS(SceneBattle, camera2DBlur)
};

/// One state of the battle scene.
class IBattleSequence : public Object {
 public:
  explicit IBattleSequence(Ref<SceneBattle> scene) : mainScene(std::move(scene)) {}
  virtual Step UpdateEnter() { co_return; }
  virtual Step UpdateMain() { co_return; }
  virtual Step UpdateLeave() { co_return; }

 protected:
  Ref<SceneBattle> mainScene;
};

}  // namespace TAVRO::SceneBattle
