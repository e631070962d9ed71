#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/tables/csv_loader.h"
#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::SceneTouch::Loader {

/// The tables of one visit, as rows of text cells, from the bundle "csv/touch": the suggestion
/// list, four tables of the character and five of the character in this suggestion. Each visit
/// loads them afresh; the scene's root destroys them when it ends.
class AllCSVLoad : public BehaviourSingleton<AllCSVLoad> {
 public:
  using Rows = TAVRO::Loader::CSVLoader::Rows;
  NESTED_ENUM(AllCSVType, ENUM_SUGGESTION = 0)
  NESTED_ENUM(InCharaCSVType, EVENT_ITEM_REACTION = 0, ITEM_PREFERENCE = 1, SUGGESTION_REQUIRE = 2,
              WORDS_AND_MOTIONS = 3)
  NESTED_ENUM(InSuggestionCSVType, INPUT = 0, ITEM = 1, HIGH_TOUCH = 2, SPECIAL_ITEM = 3,
              END_REACTION = 4)

  /// Loads every table of the visit, one after the other. A table that does not load is left out.
  static Step Load();

  /// None when that table was not loaded.
  static const Rows* GetCSVDataFromAll(AllCSVType type);
  static const Rows* GetCSVDataFromChara(InCharaCSVType type);
  static const Rows* GetCSVDataFromSuggestion(InSuggestionCSVType type);
  /// Lookups by type name and by file name. No table is kept under a name: both answer none.
  static const Rows* GetCSVData(const std::string& typeName);
  static const Rows* GetCSVDataFromFileName(const std::string& fileName);

  /// The asset names; {0} is the character's English title in lower case, {1} the suggestion's
  /// name.
  static std::string CharaAssetName(const std::string& chara, InCharaCSVType type);
  static std::string SuggestionAssetName(const std::string& chara, const std::string& suggestion,
                                         InSuggestionCSVType type);
  /// Code to name, from the suggestion list.
  static std::map<int, std::string> ReadSuggestionNames(const Rows& rows);

 private:
  static StepOf<std::optional<Rows>> LoadTable(std::string assetName, bool keepHeader);

  std::map<AllCSVType, Rows> CSVDatas_FromAll;
  std::map<InCharaCSVType, Rows> CSVDatas_FromChara;
  std::map<InSuggestionCSVType, Rows> CSVDatas_FromSuggestion;
  std::string charaName;
  std::string suggestionName;
};

}  // namespace TAVRO::SceneTouch::Loader
