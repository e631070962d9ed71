#pragma once

#include "dance_battle/scene/scene_battle.h"

namespace TAVRO::SceneBattle::Sequence {

/// Finds the stage, loads what the battle shows and sets the battle up.
class BattleSettingSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  /// Hands the stage of the part being played to the stage data; false when there is none.
  static bool SettingStageInfo();
  Step UpdateEnter() override;
  Step UpdateMain() override;
};

/// The stage-in, then the battle loop or, for a cut battle, the full score at once.
class BattleStartSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateEnter() override;
  Step UpdateMain() override;
};

/// Waits until the battle has finished and its scores have settled.
class BattleMainSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateMain() override;
};

/// Settles the outcome, plays the end and sends a retire.
class BattleEndSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateEnter() override;
  Step UpdateMain() override;
};

/// Reports the battle and, on a win, ends the part. The plain result shows no screen of its own.
class BattleResultSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateMain() override;
};

/// The game-over screen, and the sales the battle brought.
class BattleGameOverSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateMain() override;
};

/// Leaves the battle for the map, the home or the app chosen.
class BattleToSceneSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateMain() override;
};

/// Registered; no state leads here.
class BattleTipsSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
};

/// The meeting after a battle, which the game does not have yet: it goes on to the next scene.
class BattleMeetingSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateMain() override;
};

/// A resumed meeting, which likewise goes on to the next scene.
class BattleResumeMeetingSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateMain() override;
};

}  // namespace TAVRO::SceneBattle::Sequence
