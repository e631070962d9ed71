#include "core/util/probability_calc.h"

#include <cmath>

#include "core/extensions/string_extension.h"

namespace OrbisUtil {

bool ProbabilityCalc::DetectFromPercent(float percent) {
  // A tiny value is written with an exponent, "1.5e-08", whose places past the point would make
  // the range of the draw overflow an int.
  constexpr size_t kMostPlaces = 7;
  // Outside (0, 100) the answer needs no draw; and cut to an int, a percentage past an int's range
  // or one that is not a number would give no defined threshold.
  if (!(percent > 0 && percent < 100)) return percent >= 100;
  // The general form with at most 7 significant digits: 12.5 has one place, 30 none. It is always
  // written with a point: in the device's own format a comma would cut 12.5 to 12.
  const size_t places =
      StringExtension::GetSplitString(fmt::format("{:.7g}", percent), '.', 1).size();
  const int scale =
      static_cast<int>(std::pow(10.0f, static_cast<float>(std::min(places, kMostPlaces))));
  return Random::Range(0, 100 * scale) < static_cast<int>(percent * static_cast<float>(scale));
}

}  // namespace OrbisUtil
