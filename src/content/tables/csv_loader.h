#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::Loader {

/// Reads tab-separated tables: one row a line, cells split at every tab, no quoting. A table comes
/// from a bundle or from the built-in resources; each load gives its own rows, and the last ones
/// are also kept in LoadedStrings, on the one persistent loader.
class CSVLoader : public BehaviourSingleton<CSVLoader> {
 public:
  using Rows = std::vector<std::vector<std::string>>;
  NESTED_ENUM(ChangeStringType, UPPER = 0, LOWER = 1)

  struct Options {
    bool firstLineSkip = false;
    bool changeToUpper = false;  // Wins over changeToLower.
    bool changeToLower = false;
    bool priorityRows = true;  // Otherwise the file's columns become the rows.
  };

  static const Rows& LoadedStrings() { return Instance()->loadedStrings; }

  /// False, with the buffer untouched, when there is no such resource.
  static bool Load_CSVFile(const std::string& fileName, const std::string& resourcesPath,
                           Options options);
  /// Empty when the bundle or its text asset cannot be loaded.
  static StepOf<Rows> LoadCsvFromAssetBundle(std::string bundle, std::string assetName,
                                             std::string tag, Options options);

  /// Every part, empty ones kept.
  static std::vector<std::string> GetSplitString(std::string_view text, char separator);
  static Rows Parse(std::string_view text, Options options);

 private:
  Rows loadedStrings;
};

}  // namespace TAVRO::Loader

namespace OrbisUtil::CSV {

/// The table readers' second persistent object. It keeps nothing of its own.
class LoadCSV : public BehaviourSingleton<LoadCSV> {};

}  // namespace OrbisUtil::CSV
