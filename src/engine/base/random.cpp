/*
 * Draws from one shared generator, seeded by the system until Seed fixes the sequence.
 */
#include "engine/base/random.h"

#include <cmath>
#include <random>

#include "engine/base/global.h"

namespace engine {
namespace {

struct RandomState {
  std::mt19937 generator{std::random_device()()};
};

}  // namespace

void Random::Seed(uint32_t seed) { Global<RandomState>().generator.seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution(min, max - 1)(Global<RandomState>().generator);
}

float Random::Range(float min, float max) {
  constexpr int kSteps = 1 << 24;  // As many as a float tells apart.
  // The integer Range leaves out its upper bound; the added 1 lets the factor reach 1 and the
  // result max.
  return std::lerp(min, max, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

}  // namespace engine
