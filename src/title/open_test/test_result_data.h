#pragma once

#include <string>

#include "core/prelude.h"

namespace SceneTitle_QN {

/// A play's figures in the shape the questionnaire's record carries them.
struct TestResultData {
  int m_Data1 = 0;
  int m_Data2 = 0;
  std::string m_Data3;
  FIELDS(TestResultData, m_Data1, m_Data2, m_Data3)
};

/// One questionnaire answer with the play it belongs to, as a line of JSON.
struct Data {
  /// The device's date and time.
  std::string m_Time;
  std::string m_Questionnaire;
  TestResultData m_ResultData;
  FIELDS(Data, m_Time, m_Questionnaire, m_ResultData)
};

}  // namespace SceneTitle_QN
