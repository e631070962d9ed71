#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/csv_loader.h"
#include "home/csv/condition_data.h"

namespace TAVRO::SceneHome::CSV {

/// The home reaction table of the home character, and that of the moving still he shows, read
/// from "csv/home/chNNN" and served by trigger. Lookups answer nothing while a table loads.
class HomeCsvManager {
 public:
  NESTED_ENUM(ReactionType, Invalid = -1, Login = 0, Returned = 1, ReturnedAndChara = 2,
              TapChara = 3, Placed = 4, UnlockApp = 5, DeleteApp = 6, ReinstallApp = 7, ExeApp = 8,
              CostumeSetting = 9, CollectionSetting = 10)

  using Rows = Loader::CSVLoader::Rows;
  template <class Row>
  using ByKey = std::map<std::string, std::vector<Row>>;
  /// A table's records by their row's place and by trigger.
  template <class Row>
  struct Records {
    std::map<int, Row> byIndex;
    ByKey<Row> byKey;
  };

  /// The list of the local tables, a key and a file name a row, in the folder of built-in
  /// resources.
  static constexpr std::string_view dataPathsCSV = "m_AllCsvPaths";
  static constexpr std::string_view resourcesPath = "test/CSV/SceneHome/";

  /// The trigger text of the table; empty for Invalid.
  static std::string GetReactionKey(ReactionType type);
  static bool IsLoading();
  /// The rows of the table loaded last.
  static const Rows& GetCharaCsv();

  /// The rows of a trigger in table order, or none (no table, no such trigger, or loading).
  static const std::vector<ConditionData>* GetConditionsByKey(const std::string& key);
  static const std::vector<ConditionData>* GetConditionsByType(ReactionType type);
  static const std::vector<MovieStillConditionData>* GetMovieStillConditionsByKey(
      const std::string& key);

  /// Nothing when that character's table is loaded already. A table that cannot be read counts as
  /// his empty table: it is read again only after another character's.
  static Step LoadCharacterCsv(int charaID);
  static Step LoadCharacterMovieStillCsv(int charaID, std::string collectionCode);

  /// "csv/home/ch001" for character 1.
  static std::string BundleNameOf(int charaID);
  /// The records of a character table; a row too short or with a bond level that is not a number
  /// is left out, and the others keep their place.
  static Records<ConditionData> CreateReactionData(const Rows& rows);
  static Records<MovieStillConditionData> CreateMovieStillReactionData(const Rows& rows);

  /// Reads every table that the list names into the local set, each under its key; stops at the
  /// first that cannot be read.
  static Step LoadCsv();
  /// The local table of that key, or none.
  static const Rows* GetCsvData(const std::string& csvType);
  static void ClearCsvData();

  /// Forgets both tables and the local set; the home scene does it when it closes.
  static void Destroy();

 private:
  /// Reads the list of the local tables into the loader's rows; false when it cannot be read.
  static bool LoadAllDataPaths();
  static Step _LoadCharacterCsv(int charaID);
  static Step _LoadCharacterMovieStillCsv(int charaID, std::string collectionCode);
};

}  // namespace TAVRO::SceneHome::CSV
