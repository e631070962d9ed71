#include "debug/scenes/test_probability.h"

#if TAVRO_DEVELOPER_SCENES

#include "core/util/probability_calc.h"

COMPONENT(Test::Test_Probability)

namespace Test {

// The draws are what is measured; their results are not wanted.
void Test_Probability::DetermineFromPercent() {
  for (int i = 0; i < calcCnt; ++i) (void)OrbisUtil::ProbabilityCalc::DetectFromPercent(percent);
}

}  // namespace Test

#endif  // TAVRO_DEVELOPER_SCENES
