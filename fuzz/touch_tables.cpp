// One table of a touch visit, read as each of the visit's tables: the suggestion list, the item
// preferences, the reaction tables and the words.
#include "content/tables/csv_loader.h"
#include "fuzz/fuzz_input.h"
#include "touch/character/touch_character.h"
#include "touch/reaction/all_csv_load.h"
#include "touch/reaction/reaction_data_manager.h"
#include "touch/suggestion/suggestion_data_manager.h"

namespace {

using TAVRO::Loader::CSVLoader;
using TAVRO::SceneTouch::Character::TouchCharacter;
using TAVRO::SceneTouch::Loader::AllCSVLoad;
using TAVRO::SceneTouch::ReAction::ReActionDataManager;
using TAVRO::SceneTouch::Suggestion::SuggestionDataManager;

// Passed along with each row, the same for the whole run.
constexpr int kSceneChara = 1;
constexpr int kLanguages[] = {1, 2};

void Read(std::string_view input) {
  // The input is parsed twice because the word table is handed over with its first line kept,
  // while the other readers get the rows after it.
  const CSVLoader::Rows withHeader = CSVLoader::Parse(input, {});
  const CSVLoader::Rows rows = CSVLoader::Parse(input, {.firstLineSkip = true});
  AllCSVLoad::ReadSuggestionNames(rows);
  TouchCharacter::ReadItemPreferences(rows);
  for (const auto& row : rows) SuggestionDataManager::Read(row, kSceneChara);
  // The sources hold pointers to the two parsed tables, not copies, so both must outlive the Build
  // calls below. One input fills five of the tables at once.
  const ReActionDataManager::Sources sources{.input = &rows,
                                             .highTouch = &rows,
                                             .item = &rows,
                                             .specialItem = &rows,
                                             .eventItem = &rows,
                                             .words = &withHeader};
  // Both languages are built from the same unchanged sources.
  for (const int language : kLanguages) ReActionDataManager::Build(sources, language);
}

}  // namespace

FUZZ_TARGET("touch_tables", Read)
