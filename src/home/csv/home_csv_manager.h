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

  /// Nothing when that character's table is loaded already. A table that cannot be read counts
  /// as loaded and empty.
  static Step LoadCharacterCsv(int charaID);
  static Step LoadCharacterMovieStillCsv(int charaID, std::string collectionCode);

  /// "csv/home/ch001" for character 1.
  static std::string BundleNameOf(int charaID);
  /// The rows of a character table; a row too short or with a bond level that is not a number is
  /// left out.
  static ByKey<ConditionData> CreateReactionData(const Rows& rows);
  static ByKey<MovieStillConditionData> CreateMovieStillReactionData(const Rows& rows);

  /// Forgets both tables; the home scene does it when it closes.
  static void Destroy();
};

}  // namespace TAVRO::SceneHome::CSV
