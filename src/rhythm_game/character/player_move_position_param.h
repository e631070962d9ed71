#pragma once

#include "core/prelude.h"
#include "rhythm_game/notes/notes_types.h"

namespace TAVRO::RhythmGame::Character {

/// The runner's states, as its animation requests name them.
ENUM(PlayerState, Unknown = -1, Run = 0, Jump, Attack, Attack_Double, Attack_Long, Attack_Barrage,
     Attack_Barrage_Finish, Damage, Dead, Add, Descent, JumpDown)

/// One lane change of a runner: an eased move over a number of frames at 60 a second, or, with
/// no frames, a fall or rise that speeds up each frame and stops exactly on the target.
class PlayerMovePositionParam {
 public:
  float gravity = 9.8f;
  float mass = 1.25f;

  void Init(PlayerState state, NotesLaneType lane, int frame, Vec3 from, Vec3 to, Action<> onEnd);
  void Update(float dt);

  PlayerState OrderState() const { return state; }
  NotesLaneType Lane() const { return lane; }
  bool IsMoving() const { return isInitialized && !isEnd; }
  Vec3 CurrentPosition() const { return currentPosition; }

 private:
  void End();

  PlayerState state = PlayerState::Run;
  NotesLaneType lane = NotesLaneType::Bottom;
  Vec3 fromPosition{0};
  Vec3 toPosition{0};
  int endFrameCount = 0;
  Action<> onEndMove;
  bool isInitialized = false;
  bool isEnd = false;
  /// The fall's speed, in units a frame, and its level before it is held at the target.
  float currentVelocityY = 0;
  float currentPositionY = 0;
  float elapsedTime = 0;
  Vec3 currentPosition{0};
};

}  // namespace TAVRO::RhythmGame::Character
