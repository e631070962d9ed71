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

/// Reports the battle, ends the part of a plain win, shows the result screen and chooses the
/// meeting, the map or the game over.
class BattleResultSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateEnter() override;
  Step UpdateMain() override;
  Step UpdateLeave() override;
  /// The first run's visit always follows; a lost battle never leads to one; otherwise the
  /// meeting chance decides.
  static bool IsToMeeting();

 private:
  bool isMeeting = false;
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

/// The visit a won battle led to, over the battle's stage curtain; then the part's end.
class BattleMeetingSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateEnter() override;
  Step UpdateMain() override;
  /// Waits for the visit to end, ends the part of a win and leaves for the map.
  static Step AfterVisit(Ref<SceneBattle> scene);
};

/// A part resumed at its meeting: the last stage dresses the visit, which then ends the part.
class BattleResumeMeetingSequence : public IBattleSequence {
 public:
  using IBattleSequence::IBattleSequence;
  Step UpdateEnter() override;
  Step UpdateMain() override;
};

}  // namespace TAVRO::SceneBattle::Sequence
