/*
 * Declares the access to the saved scenario results, where a scenario code and a check point code
 * together name one entry.
 */
#pragma once

#include <string_view>

#include "data/rows.h"
#include "net/records/scenario.h"

namespace TAVRO::Data {

/// What was chosen and granted at each check point of the scenarios being played.
class ScenarioSaveDataManager {
 public:
  using Save = Response::ScenarioSave::List;

  // Files the saves of the record under their ids.
  static void Set(const Response::ScenarioSave& scenarioSave);
  static void Clear();

  // Matches the code of the save, not the id it is filed under.
  static Shared<Save> GetByScenarioCode(std::string_view scenarioCode);
  // The four getters below search separate arrays, so the same check point code can have an entry
  // in more than one.
  static Shared<Save::Select> GetSelect(std::string_view scenarioCode, std::string_view checkPoint);
  static Shared<Save::LpPoint> GetLpPoint(std::string_view scenarioCode,
                                          std::string_view checkPoint);
  static Shared<Save::Photo> GetPhoto(std::string_view scenarioCode, std::string_view checkPoint);
  static Shared<Save::Movie> GetMovie(std::string_view scenarioCode, std::string_view checkPoint);
};

}  // namespace TAVRO::Data
