#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class Animator;
class CapsuleCollider;
class NavMeshAgent;
}  // namespace engine

/// Small operations on scene objects, animations and numbers.
class Extensions {
 public:
  template <class T>
  static Ref<T> AddMissingComponent(const Ref<GameObject>& go) {
    return go->GetOrAddComponent<T>();
  }
  /// Makes the rectangle fill its anchors exactly.
  static void ResetOffset(const Ref<Transform>& rt) { rt->SetOffsets(Vec2(0), Vec2(0)); }
  /// "/Root/Child"; empty for no transform.
  static std::string GetHierarchyPath(const Ref<Transform>& tf);
  static void SetLayerRecursively(const Ref<GameObject>& obj, int layer);

  /// Poses the object at a normalised time of one clip, or of each clip in turn.
  static void Sample(const Ref<Animation>& anim, std::string_view animName, float time);
  static void Sample(const Ref<Animation>& anim, float time);
  /// Plays forwards from the start, or backwards from where the clips are.
  static void PlayReversible(const Ref<Animation>& anim, bool normal, bool immediate);
  /// Turns the current state around through the speed parameter `param`.
  static void PlayReversible(const Ref<Animator>& anim, bool normal, bool immediate,
                             const std::string& param);
  static void PlayReversible(const Ref<Animator>& anim, bool normal, float speed,
                             const std::string& param);

  static Vec3 CapsuleDirVec(const Ref<CapsuleCollider>& self);
  /// The centres of the end spheres around the object's position, or around `position`; unscaled.
  static bool CapsuleParts(const Ref<CapsuleCollider>& self, Vec3& startPoint, Vec3& endPoint,
                           float& radius);
  static bool CapsuleParts(const Ref<CapsuleCollider>& self, Vec3 position, Vec3& startPoint,
                           Vec3& endPoint, float& radius);

  template <class... Arguments>
  static int GetRuntimeEventCount(const Event<Arguments...>& event) {
    return event.ListenerCount();
  }

  static bool IsExistAgentPath(const Ref<NavMeshAgent>& sAgent);
  /// Whether the agent is still on its way: searching, or moving (at least a little, when
  /// `bCheckVel`) and `fTh` or more from the end.
  static bool IsAutoMove(const Ref<NavMeshAgent>& sAgent, float fTh, bool bCheckVel);
  static bool IsCalcPath(const Ref<NavMeshAgent>& sAgent);
  static bool IsEnoughCloser(const Ref<NavMeshAgent>& sAgent, float fTh);
  static bool IsOnNavmesh(const Ref<NavMeshAgent>& sAgent);
  /// Drops the way when on the ground, and stops the agent in any case.
  static void EndAutoMove(const Ref<NavMeshAgent>& sAgent);
  static void PauseAutoMove(const Ref<NavMeshAgent>& sAgent, bool bPause);
  /// With `bImmediate`, the agent also gets up to speed, or stops, within about a second.
  static void SetSpeed(const Ref<NavMeshAgent>& sAgent, float fSpeed, bool bImmediate);
  /// Sends the agent to `vPos` and ends when its way is done, with `onEnd(true)` unless there was
  /// no way. A destination the agent refuses gives `onEnd(false)` at once.
  static Step StartDestination(Ref<NavMeshAgent> sAgent, Vec3 vPos, Action<bool> onEnd = {});

  static std::string Print(Vec3 vec) { return Format("({0}, {1}, {2})", vec.x, vec.y, vec.z); }
  /// Cuts toward zero after `digit` decimal places.
  static float Floor(float val, int digit);
  /// The number of decimal digits; 0 for 0.
  static int GetDigit(int value);
};
