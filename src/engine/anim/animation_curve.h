#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/base/math.h"

namespace engine {

/// Keyframes, written "0: 0; 0.3: 1 easeOutBack". A key's easing leads from the key before to it.
struct AnimationCurve {
  struct Key {
    float time = 0;
    /// The value as written, for those that are not numbers.
    std::string text;
    /// A colour or up to four numbers; a single number stands for all four.
    Vec4 numbers{0};
    int numberCount = 0;
    EaseType ease = EaseType::linear;
  };

  /// Nothing unless there are keys, in order of time.
  static std::optional<AnimationCurve> Parse(std::string_view text);

  /// Holds its end values outside the keys. A curve without keys gives `time` itself.
  float Evaluate(float time) const { return EvaluateAll(time).x; }
  Vec4 EvaluateAll(float time) const;
  /// The last key at or before `time`, or the first.
  const Key& KeyAt(float time) const;

  std::vector<Key> keys;
};

}  // namespace engine
