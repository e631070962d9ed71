#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/step/step.h"

namespace TAVRO::SceneBirthday::Loader {

/// The birthday table: who congratulates the player, with what words, voices and motions. Rows
/// of tab-separated cells, the header first; empty until a load succeeds.
class UserBirthdayCSVLoader : public BehaviourSingleton<UserBirthdayCSVLoader> {
 public:
  using Rows = std::vector<std::vector<std::string>>;
  static constexpr const char* kAssetName = "userBirthday";

  /// Loads the table's bundle; a failed load keeps the rows there were.
  static Step Load();
  static const Rows& CSVData() { return Instance()->csvData; }
  /// For a table that comes from elsewhere.
  static void SetCSVData(Rows rows) { Instance()->csvData = std::move(rows); }

 private:
  Step LoadTable();

  Rows csvData;
};

}  // namespace TAVRO::SceneBirthday::Loader
