/*
 * Maps progress to an eased factor from a table of ease-in shapes, deriving the out and in-out
 * forms by mirroring them.
 */
#include "engine/anim/easing.h"

#include <cmath>
#include <numbers>

#include "engine/base/math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

/// In the order of EaseType, which lists each of them as in, out and in-out.
constexpr float (*kEaseInShapes[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
};

}  // namespace

float Ease(EaseType type, float progress) {
  const float t = Clamp01(progress);
  // The ends are returned exactly, since the exponential shape gives 2^-10 at 0.
  if (t == 0 || t == 1) return t;
  if (type == EaseType::step) return 0;
  // Index / 3 picks the shape and index % 3 the form: easeInOutCubic has index 5, so shape 1, form
  // 2.
  const int index = ToInt(type) - ToInt(EaseType::easeInQuad);
  if (index < 0 || index / 3 >= std::ssize(kEaseInShapes)) return t;
  const auto shape = kEaseInShapes[index / 3];
  if (index % 3 == 0) return shape(t);
  if (index % 3 == 1) return 1 - shape(1 - t);
  return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

}  // namespace engine
