#pragma once

#include <array>

#include "core/transition/ui_tween_data.h"
#include "engine/ui/graphics/canvas_group.h"

namespace Dervane::Coffee::Transition {

/// Runs the tweens of one component, around the values its object had at rest.
class UIAnimationHelper {
 public:
  /// `callback` replaces the listeners of `onFinished`.
  void Play(PlayDirection dir, PlayMode mode, Action<> callback, float delay);
  /// Puts the rest values back.
  void Stop(bool withCallback);
  /// Once per frame. `evaluateReverse` mirrors the curves, and `onceOnly` ignores the loop modes.
  void Update(const Component& target, const std::vector<UITweenData>& datas, bool ignoreTimeScale,
              bool evaluateReverse, bool onceOnly);
  void Apply(const std::vector<UITweenData>& datas, bool evaluateReverse);
  void ResetTime(PlayDirection dir, float rate, float delay);

  /// Takes the rest values, unless it holds them already.
  void Cache(const Component& target);
  void StoreBackup();
  void RestoreBackup();

  /// Fires once, when all tweens are done.
  Event<> onFinished;
  bool isPlaying = false;

 private:
  using PropertyType = UITweenData::PropertyType;
  static constexpr size_t kPropertyCount = ToInt(PropertyType::Custom) + 1;

  /// True when the tween is done.
  bool Advance(const UITweenData& data, UITweenData::LoopMode loop, float seconds);
  void Write(PropertyType property, Vec3 value);

  std::array<float, kPropertyCount> m_Rates{};
  std::array<float, kPropertyCount> m_Delays{};
  std::array<Vec3, kPropertyCount> restValues{};
  bool m_Backuped = false;
  Weak<CanvasGroup> m_CanvasGroup;
  Weak<Transform> m_Transform;
  PlayDirection playDirection = PlayDirection::Forward;
};

}  // namespace Dervane::Coffee::Transition
