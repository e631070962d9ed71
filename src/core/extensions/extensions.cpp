/*
 * Helpers that keep no state and work directly on the objects they are given. The animation ones
 * set time, speed and enabled flags on clip states, or a speed parameter on an animator. The
 * capsule ones turn a collider into two points and a radius. The agent ones combine path status,
 * distance and velocity into answers, and one coroutine follows a journey to its end.
 */
#include "core/extensions/extensions.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"

namespace {

constexpr float kImmediateSpeed = 1000;
/// Below this squared speed an agent counts as standing.
constexpr float kStandingSpeed = 0.1f;

}  // namespace

std::string Extensions::GetHierarchyPath(const Ref<Transform>& tf) {
  // The climb stops at the root's missing parent, whose empty text puts the slash before the
  // root's name.
  return tf ? GetHierarchyPath(tf->parent()) + "/" + tf->name() : "";
}

void Extensions::SetLayerRecursively(const Ref<GameObject>& obj, int layer) {
  for (const Ref<GameObject>& object : obj->SelfAndDescendants()) object->layer = layer;
}

void Extensions::Sample(const Ref<Animation>& anim, std::string_view animName, float time) {
  const Ref<AnimationState> state = anim->State(animName);
  // The flag is restored after sampling, so posing a clip does not leave it enabled.
  const bool wasEnabled = state->enabled;
  if (!wasEnabled) {
    anim->Play();
    anim->Stop();
  }
  state->SetNormalizedTime(time);
  state->enabled = true;
  anim->Sample();
  state->enabled = wasEnabled;
}

void Extensions::Sample(const Ref<Animation>& anim, float time) {
  for (const Ref<AnimationState>& state : anim->states()) Sample(anim, state->name, time);
}

void Extensions::PlayReversible(const Ref<Animation>& anim, bool normal, bool immediate) {
  for (const Ref<AnimationState>& state : anim->states()) {
    // Backwards, a clip at time 0 has nothing left to play and is moved to its end first; one
    // halfway through turns round where it is.
    if (normal || state->time == 0) state->time = normal ? 0 : state->length();
    state->speed = (normal ? 1.0f : -1.0f) * (immediate ? kImmediateSpeed : 1);
  }
  anim->Play();
}

void Extensions::PlayReversible(const Ref<Animator>& anim, bool normal, bool immediate,
                                const std::string& param) {
  PlayReversible(anim, normal, immediate ? kImmediateSpeed : 1.0f, param);
}

void Extensions::PlayReversible(const Ref<Animator>& anim, bool normal, float speed,
                                const std::string& param) {
  anim->SetFloat(param, normal ? speed : -speed);
  const Animator::StateInfo current = anim->GetCurrentStateInfo();
  // Restarts the state at its own progress, so that the turn does not jump. A state that has run
  // on to 1.7 is taken as being at its end, 1.
  anim->Play(current.name, 0, Clamp01(current.normalizedTime));
}

Vec3 Extensions::CapsuleDirVec(const Ref<CapsuleCollider>& self) {
  Vec3 axis{0};
  // Directions 0, 1 and 2 pick x, y and z. Any other value leaves a zero axis, and both end points
  // of the capsule then fall on its centre.
  if (self && self->direction >= 0 && self->direction < Vec3::length()) axis[self->direction] = 1;
  return axis;
}

bool Extensions::CapsuleParts(const Ref<CapsuleCollider>& self, Vec3& startPoint, Vec3& endPoint,
                              float& radius) {
  return CapsuleParts(self, self ? self->transform()->position() : Vec3(0), startPoint, endPoint,
                      radius);
}

bool Extensions::CapsuleParts(const Ref<CapsuleCollider>& self, Vec3 position, Vec3& startPoint,
                              Vec3& endPoint, float& radius) {
  // Cleared before the null check, so that a caller who ignores the result reads zeros and not old
  // values.
  startPoint = endPoint = Vec3(0);
  radius = 0;
  if (!self) return false;
  // The sphere centres lie one radius inside the tips: height 2 and radius 0.5 put them 2 * 0.5 -
  // 0.5 = 0.5 from the middle.
  const Vec3 half =
      self->transform()->rotation() * CapsuleDirVec(self) * (self->height * 0.5f - self->radius);
  startPoint = position + self->center + half;
  endPoint = position + self->center - half;
  radius = self->radius;
  return true;
}

bool Extensions::IsExistAgentPath(const Ref<NavMeshAgent>& sAgent) {
  return sAgent->pathStatus() != NavMeshPathStatus::PathInvalid;
}

bool Extensions::IsAutoMove(const Ref<NavMeshAgent>& sAgent, float fTh, bool bCheckVel) {
  // A search in progress comes first, because the checks below judge a finished path and could end
  // the journey before it began.
  if (sAgent->pathPending()) return true;
  if (!IsExistAgentPath(sAgent)) return false;
  // Both sides are squares, so the limit of 0.1 is a speed of about 0.32.
  if (bCheckVel && glm::dot(sAgent->velocity, sAgent->velocity) < kStandingSpeed) return false;
  if (sAgent->remainingDistance() < fTh) return false;
  return sAgent->hasPath();
}

bool Extensions::IsCalcPath(const Ref<NavMeshAgent>& sAgent) { return sAgent->pathPending(); }

bool Extensions::IsEnoughCloser(const Ref<NavMeshAgent>& sAgent, float fTh) {
  return sAgent->remainingDistance() < fTh;
}

bool Extensions::IsOnNavmesh(const Ref<NavMeshAgent>& sAgent) { return sAgent->isOnNavMesh(); }

void Extensions::EndAutoMove(const Ref<NavMeshAgent>& sAgent) {
  if (sAgent->isOnNavMesh()) sAgent->ResetPath();
  sAgent->velocity = Vec3(0);
}

void Extensions::PauseAutoMove(const Ref<NavMeshAgent>& sAgent, bool bPause) {
  if (sAgent->isOnNavMesh()) sAgent->isStopped = bPause;
}

void Extensions::SetSpeed(const Ref<NavMeshAgent>& sAgent, float fSpeed, bool bImmediate) {
  sAgent->speed = fSpeed;
  if (bImmediate) sAgent->acceleration = fSpeed * fSpeed;
}

// The arguments are taken by value, because the coroutine goes on after the call that started it
// has returned.
Step Extensions::StartDestination(Ref<NavMeshAgent> sAgent, Vec3 vPos, Action<bool> onEnd) {
  if (!sAgent->SetDestination(vPos)) {
    onEnd(false);
    co_return;
  }
  // A way still being searched for is waited for too: the search here takes frames, and ending at
  // once would report an arrival before the agent had set off.
  while (sAgent && (sAgent->pathPending() || sAgent->hasPath())) co_await NextFrame();
  // An agent destroyed on its way did not get there; reading it would throw, and the caller would
  // never hear the end.
  onEnd(sAgent && IsExistAgentPath(sAgent));
}

float Extensions::Floor(float val, int digit) {
  const auto places = static_cast<float>(digit);
  // 1.239 to 2 places becomes 123.9, then 123, then about 1.23. Truncation treats both signs
  // alike, so -1.239 gives about -1.23.
  return std::trunc(val * std::pow(10.0f, places)) * std::pow(0.1f, places);
}

// 305 goes through 30 and 3 to 0, which makes 3 digits. Division cuts toward zero, so -42 ends as
// well and counts 2, without its sign.
int Extensions::GetDigit(int value) { return value == 0 ? 0 : 1 + GetDigit(value / 10); }
