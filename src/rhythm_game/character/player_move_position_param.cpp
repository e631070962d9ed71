/*
 * Computes the position of one lane change over time. Init records both ends and the end callback,
 * Update moves the position by easing or by gravity, and End runs the callback once the target is
 * reached. The owner reads CurrentPosition after each Update and applies it.
 */
#include "rhythm_game/character/player_move_position_param.h"

namespace TAVRO::RhythmGame::Character {

namespace {

constexpr float kMoveFramesPerSecond = 60;

/// Weighs both ends, so that a move lands exactly on its target at 1 from wherever it began.
float SmoothStep(float from, float to, float t) {
  const float s = t * t * (3 - 2 * t);
  return to * s + from * (1 - s);
}

}  // namespace

void PlayerMovePositionParam::Init(PlayerState orderState, NotesLaneType target, int frame,
                                   Vec3 from, Vec3 to, Action<> onEnd) {
  state = orderState;
  lane = target;
  endFrameCount = frame;
  fromPosition = from;
  toPosition = to;
  // Replaces the callback of a move still running, which is then never called.
  onEndMove = std::move(onEnd);
  currentVelocityY = 0;
  currentPositionY = from.y;
  currentPosition = from;
  isInitialized = true;
  isEnd = false;
  elapsedTime = 0;
}

void PlayerMovePositionParam::Update(float dt) {
  if (!IsMoving()) return;
  elapsedTime += dt;
  const bool up = fromPosition.y < toPosition.y;
  if (endFrameCount != 0) {
    const float t =
        Clamp01(elapsedTime / (static_cast<float>(endFrameCount) / kMoveFramesPerSecond));
    // Rising starts fast and falling starts slow: half way in time, t = 0.5 gives 0.75 up and 0.25
    // down, before SmoothStep.
    const float eased = up ? 2 * t - t * t : t * t;
    currentPosition = Vec3(SmoothStep(fromPosition.x, toPosition.x, eased),
                           SmoothStep(fromPosition.y, toPosition.y, eased),
                           SmoothStep(fromPosition.z, toPosition.z, eased));
    // The exact comparison holds because Clamp01 stops t at 1, where both formulas give exactly 1.
    if (eased == 1) End();
    return;
  }
  // The fall gains speed each frame, whatever the frame's length: its step is per frame.
  const float pull = dt * gravity * mass;
  currentVelocityY += up ? pull : -pull;
  currentPositionY += currentVelocityY;
  float shown = currentPositionY;
  if (currentVelocityY < 0) shown = std::max(shown, toPosition.y);
  if (currentVelocityY > 0) shown = std::min(shown, toPosition.y);
  currentPosition = Vec3(fromPosition.x, shown, fromPosition.z);
  // Also exact, since max and min return the target's own value once it is passed.
  if (shown == toPosition.y) End();
}

void PlayerMovePositionParam::End() {
  // Set before the callback, so that it sees no move running and may start a new one.
  isEnd = true;
  if (onEndMove) onEndMove();
}

}  // namespace TAVRO::RhythmGame::Character
