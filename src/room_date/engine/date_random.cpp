/*
 * One shared generator serves both ranges, so a single Seed call fixes the draws that follow,
 * whole or real.
 */
#include "room_date/engine/date_random.h"

#include <random>

#include "engine/base/global.h"

namespace TAVRO::RoomDate {
namespace {

struct DateGenerator {
  std::mt19937 engine{std::random_device{}()};
};

std::mt19937& Generator() { return engine::Global<DateGenerator>().engine; }

}  // namespace

void DateRandom::Seed(uint32_t seed) { Generator().seed(seed); }

int DateRandom::Range(int min, int max) {
  if (max <= min) return min;
  // This distribution includes both ends, hence max - 1: Range(0, 100) gives 0 to 99.
  return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float DateRandom::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

}  // namespace TAVRO::RoomDate
