#include "core/util/probability_calc.h"

#include <cmath>

#include "core/extensions/string_extension.h"

namespace OrbisUtil {

bool ProbabilityCalc::DetectFromPercent(float percent) {
  constexpr size_t kMostPlaces = 7;  // With more, the range of the draw would not fit an int.
  if (!(percent > 0 && percent < 100)) return percent >= 100;
  const size_t places = StringExtension::GetSplitString(Format("{0}", percent), '.', 1).size();
  const int scale =
      static_cast<int>(std::pow(10.0f, static_cast<float>(std::min(places, kMostPlaces))));
  return Random::Range(0, 100 * scale) < static_cast<int>(percent * static_cast<float>(scale));
}

}  // namespace OrbisUtil
