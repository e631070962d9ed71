#pragma once

#include "core/prelude.h"
#include "debug/developer_scenes.h"

namespace Test {

/// A developers' scene that draws the percent chance `calcCnt` times, for a profiler to watch.
class Test_Probability : public Component {
 public:
  void DetermineFromPercent();

  int calcCnt = 0;
  float percent = 0;
  FIELDS(Test_Probability, calcCnt, percent)

 protected:
  void Start() override { DetermineFromPercent(); }
};

}  // namespace Test
